// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "core_lib.h"

#include "config.h"
#include "mv.h"
#include "mv_downloads.h"
#include "tools_paths.h"
#include "util/log/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

namespace Config {
namespace {

// One component with the variant this platform installs and the Windows variant, kept as data.
// Linux installs the Linux builds, published under "/app/linux/" and named as Linux names them, so
// the processes and the log read "pb-linux" rather than a macOS or arm64 name. Paths are suffixes
// of the host (archive) or of the cache folder.
struct Row
{
    const char *key;
    const char *archive; // on the download host; empty: none on this platform
    const char *save;
    const char *extra;
    const char *file;
    const char *bin;
    const char *md5; // built in; a deployment gives the digests of its own archives (below)
    const char *winArchive;
    const char *winSave;
    const char *winFile;
    const char *winBin;
    const char *winMd5;
};

// The browser (fifth) comes from the edition's table and is inserted in its place.
const Row rows[] = {
    {"mmdb", "/app/Country.mmdb.zip", "/Country.mmdb.zip", "/mmdb", "/mmdb/Country.mmdb", "/mmdb",
     "0b6f4c3e1a2d5f8e7c9b0a1d2e3f4a5b", "/app/Country.mmdb.zip", "/Country.mmdb.zip", "/mmdb/Country.mmdb", "/mmdb",
     "0b6f4c3e1a2d5f8e7c9b0a1d2e3f4a5b"},
    {"myt", "", "/myt_v1.zip", "/myt_v1", "/myt_v1/myt_sdk.exe", "/myt_v1", "", "/app/win/myt_v1.zip", "/myt_v1.zip",
     "/myt_v1/myt_sdk.exe", "/myt_v1", "7d2a9c1e4b6f8a0c3e5d7b9f1a2c4e6d"},
    {"pb", "/app/linux/pb-linux.zip", "/pb-linux.zip", "/pb", "/pb/pb-linux", "/pb", "3f9a1c7e5b2d4f6a8c0e1b3d5f7a9c2e",
     "/app/win/pb-windows.exe.zip", "/pb-windows.exe.zip", "/pb/pb-windows.exe", "/pb",
     "8e1c3a5f7b9d2e4c6a8f0b1d3e5c7a9f"},
    {"robot", "/app/linux/robot_v5.zip", "/robot_v5.zip", "/robot_v5", "/robot_v5/robot", "/robot_v5",
     "c4e6a8f0b2d4c6e8a0f2b4d6e8c0a2f4", "/app/win/robot_v5.exe.zip", "/robot_v5.exe.zip", "/robot_v5/robot.exe",
     "/robot_v5", "a1b3c5d7e9f1a3b5c7d9e1f3a5b7c9d1"},
    {"ffmpeg", "/app/linux/ffmpeg-6.1.1-linux.zip", "/ffmpeg-6.1.1-linux.zip", "/ffmpeg",
     "/ffmpeg/ffmpeg-6.1.1-linux/ffmpeg", "/ffmpeg/ffmpeg-6.1.1-linux", "5b7d9f1a3c5e7b9d1f3a5c7e9b1d3f5a",
     "/app/win/ffmpeg-6.1.1-win.zip", "/ffmpeg-6.1.1-win.zip", "/ffmpeg/ffmpeg-6.1.1-win/ffmpeg.exe",
     "/ffmpeg/ffmpeg-6.1.1-win", "e2f4a6c8e0b2d4f6a8c0e2b4d6f8a0c2"},
    {"scrcpy", "/app/linux/scrcpy-linux-v3.0.zip", "/scrcpy-linux-v3.0.zip", "/scrcpy",
     "/scrcpy/scrcpy-linux-v3.0/scrcpy", "/scrcpy/scrcpy-linux-v3.0", "9c1e3a5c7e9a1c3e5a7c9e1a3c5e7a9c",
     "/app/win/scrcpy-win64-v3.0.zip", "/scrcpy-win64-v3.0.zip", "/scrcpy/scrcpy-win64-v3.0/scrcpy.exe",
     "/scrcpy/scrcpy-win64-v3.0", "4d6f8b0d2f4b6d8f0b2d4f6b8d0f2b4d"},
    {"srs", "/app/linux/srs.zip", "/srs.zip", "/srs", "/srs/srs", "/srs", "6a8c0e2a4c6e8a0c2e4a6c8e0a2c4e6a",
     "/app/win/srs.zip", "/srs.zip", "/srs/srs.exe", "/srs", "b3d5f7b9d1f3b5d7f9b1d3f5b7d9f1b3"},
    {"ornis", "/app/linux/ornis-linux-v41.zip", "/ornis-linux-v41.zip", "/ornis_v41", "/ornis_v41/ornis-linux",
     "/ornis_v41", "f0a2c4e6f8a0c2e4f6a8c0e2f4a6c8e0", "/app/win/ornis-win-x64-v41.exe.zip",
     "/ornis-win-x64-v41.exe.zip", "/ornis_v41/ornis-win-x64.exe", "/ornis_v41", "1e3c5a7e9c1a3e5c7a9e1c3a5e7c9a1e"},
};
constexpr int BrowserPosition = 4;

QHash<QString, QString> &deploymentDigests()
{
    static QHash<QString, QString> digests;
    return digests;
}

bool &digestsLoaded()
{
    static bool loaded = false;
    return loaded;
}

std::optional<CoreLibTable> &table()
{
    static std::optional<CoreLibTable> t;
    return t;
}

bool isDigest(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(text).hasMatch();
}

Libx fromRow(const Row &row, const QString &host, const QString &cache)
{
    Libx lib;
    lib.name = QString::fromLatin1(row.key);
    const QString archive = QString::fromLatin1(*row.archive ? row.archive : row.winArchive);
    lib.url = host + archive;
    lib.savePath = cache + QString::fromLatin1(row.save);
    lib.extraPath = cache + QString::fromLatin1(row.extra);
    lib.filePath = cache + QString::fromLatin1(row.file);
    lib.binDir = cache + QString::fromLatin1(row.bin);
    lib.md5 = QString::fromLatin1(row.md5);
    return lib;
}

QList<Libx> build()
{
    if (!digestsLoaded()) {
        digestsLoaded() = true;
        if (QCoreApplication::instance())
            deploymentDigests() = loadComponentDigests(QCoreApplication::applicationDirPath());
    }
    const QString host = downloadBase();
    const QString cache = Tools::cachePath();
    QList<Libx> entries;
    for (const Row &row : rows)
        entries.append(fromRow(row, host, cache));
    entries.insert(BrowserPosition, Mv::chrome().value(Mv::edition()));
    for (Libx &lib : entries) {
        const QString digest = deploymentDigests().value(lib.name);
        if (!digest.isEmpty())
            lib.md5 = digest;
    }
    return entries;
}

} // namespace

const Libx *CoreLibTable::find(const QString &key) const
{
    for (const Libx &lib : m_entries)
        if (lib.name == key)
            return &lib;
    return nullptr;
}

Libx CoreLibTable::value(const QString &key) const
{
    const Libx *lib = find(key);
    return lib ? *lib : Libx();
}

QStringList CoreLibTable::keys() const
{
    QStringList out;
    for (const Libx &lib : m_entries)
        out.append(lib.name);
    return out;
}

const CoreLibTable &coreLib()
{
    if (!table())
        table() = CoreLibTable(build());
    return *table();
}

bool coreLibSkippedHere(const QString &key)
{
    return key == QLatin1String("myt");
}

QHash<QString, QString> loadComponentDigests(const QString &folder)
{
    QHash<QString, QString> digests;
    const QString file = QDir(folder).filePath(QStringLiteral("morvane.ini"));
    if (folder.isEmpty() || !QFileInfo::exists(file))
        return digests;
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("components"));
    for (const QString &key : ini.childKeys()) {
        const QString value = ini.value(key).toString().trimmed().toLower();
        if (isDigest(value))
            digests.insert(key, value);
        else
            logger().warning(QStringLiteral("morvane.ini: the digest of %1 is not 32 hexadecimal characters").arg(key));
    }
    return digests;
}

QString componentDigest(const QString &key, const QString &builtIn)
{
    if (!digestsLoaded()) {
        digestsLoaded() = true;
        if (QCoreApplication::instance())
            deploymentDigests() = loadComponentDigests(QCoreApplication::applicationDirPath());
    }
    return deploymentDigests().value(key, builtIn);
}

void setComponentDigests(const QHash<QString, QString> &digests)
{
    deploymentDigests() = digests;
    digestsLoaded() = true;
    table().reset();
}

void resetCoreLibForTest()
{
    table().reset();
}

} // namespace Config
