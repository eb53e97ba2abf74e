// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "component_archives.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <stdexcept>

namespace Standin {
namespace {

ArchiveEntry program(const QString &name, const QString &program)
{
    return {name, program, {}, true};
}

ArchiveEntry script(const QString &name)
{
    const QString base = QFileInfo(name).fileName();
    return {name, {}, QStringLiteral("#!/bin/sh\necho '%1: stand-in, does nothing'\n").arg(base).toUtf8(), true};
}

// Hands its arguments to the system's program of the same name (Debian's ffmpeg package), or
// does nothing where that is not installed.
ArchiveEntry passOn(const QString &name)
{
    const QString base = QFileInfo(name).fileName();
    return {name, {},
            QStringLiteral("#!/bin/sh\nif [ -x /usr/bin/%1 ]; then exec /usr/bin/%1 \"$@\"; fi\n"
                           "echo '%1: stand-in, does nothing'\nexit 1\n")
                .arg(base)
                .toUtf8(),
            true};
}

ArchiveEntry data(const QString &name, const QByteArray &content)
{
    return {name, {}, content, false};
}

// Answers a connect as adb does, so that the container window's connect step passes.
const QByteArray adbScript = "#!/bin/sh\nif [ \"$1\" = connect ]; then echo \"connected to $2\"; else echo 'adb: stand-in'; fi\n";

const QByteArray srsConf = "listen 1935;\nhttp_api {\n    enabled on;\n    listen 1985;\n}\n";

QByteArray contentOf(const ArchiveEntry &entry, const QString &programsFolder)
{
    if (entry.program.isEmpty())
        return entry.content;
    QFile file(QDir(programsFolder).filePath(entry.program));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    return script(entry.name).content;
}

} // namespace

const QList<ComponentArchive> &componentArchives()
{
    static const QList<ComponentArchive> archives{
        {QStringLiteral("mmdb"),
         QStringLiteral("/app/Country.mmdb.zip"),
         {data(QStringLiteral("Country.mmdb"), "stand-in country database\n")}},
        {QStringLiteral("myt"), QStringLiteral("/app/win/myt_v1.zip"), {script(QStringLiteral("myt_sdk.exe"))}},
        {QStringLiteral("pb"),
         QStringLiteral("/app/linux/pb-linux.zip"),
         {program(QStringLiteral("pb-linux"), QStringLiteral("pb"))}},
        {QStringLiteral("robot"),
         QStringLiteral("/app/linux/robot_v5.zip"),
         {program(QStringLiteral("robot"), QStringLiteral("robot"))}},
        {QStringLiteral("browser"),
         QStringLiteral("/app/linux/chrome_v10.zip"),
         {program(QStringLiteral("nexaro"), QStringLiteral("browser"))}},
        {QStringLiteral("ffmpeg"),
         QStringLiteral("/app/linux/ffmpeg-6.1.1-linux.zip"),
         {passOn(QStringLiteral("ffmpeg-6.1.1-linux/ffmpeg")), passOn(QStringLiteral("ffmpeg-6.1.1-linux/ffprobe"))}},
        {QStringLiteral("scrcpy"),
         QStringLiteral("/app/linux/scrcpy-linux-v3.0.zip"),
         {script(QStringLiteral("scrcpy-linux-v3.0/scrcpy")), {QStringLiteral("scrcpy-linux-v3.0/adb"), {}, adbScript, true}}},
        {QStringLiteral("srs"),
         QStringLiteral("/app/linux/srs.zip"),
         {program(QStringLiteral("srs"), QStringLiteral("srs")), data(QStringLiteral("srs.conf"), srsConf)}},
        {QStringLiteral("ornis"),
         QStringLiteral("/app/linux/ornis-linux-v41.zip"),
         {program(QStringLiteral("ornis-linux"), QStringLiteral("ornis"))}},
    };
    return archives;
}

void writeArchive(const QString &file, const QList<ArchiveEntry> &entries, const QString &programsFolder)
{
    QDir().mkpath(QFileInfo(file).path());
    QuaZip zip(file);
    if (!zip.open(QuaZip::mdCreate))
        throw std::runtime_error(QStringLiteral("cannot create %1").arg(file).toStdString());
    const QDateTime fixed(QDate(2024, 1, 1), QTime(0, 0));
    for (const ArchiveEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.dateTime = fixed;
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (entry.executable)
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        info.setPermissions(permissions);
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info))
            throw std::runtime_error(QStringLiteral("cannot add %1 to %2").arg(entry.name, file).toStdString());
        const QByteArray bytes = contentOf(entry, programsFolder);
        if (out.write(bytes) != bytes.size())
            throw std::runtime_error(QStringLiteral("cannot write %1 into %2").arg(entry.name, file).toStdString());
        out.close();
    }
    zip.close();
    if (zip.getZipError() != 0)
        throw std::runtime_error(QStringLiteral("cannot finish %1").arg(file).toStdString());
}

} // namespace Standin
