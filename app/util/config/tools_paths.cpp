// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tools_paths.h"

#include "config.h"
#include "mv.h"
#include "util/log/logger.h"
#include "util/store/database.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace Tools {
namespace {

struct State
{
    QString appDocDir;
    Mv::Platform::PackageData packageInfo;
    Database database;
};

State &state()
{
    static State s;
    return s;
}

QString editionFolder()
{
    Q_ASSERT(!state().appDocDir.isEmpty());
    return state().appDocDir + QLatin1Char('/') + Mv::docPath().value(Mv::edition());
}

// The response cache starts empty at every start: the box store empties its box as it opens it,
// without removing and creating the file again. What goes here are the lock file of older
// versions and a plain form of an older installation, which would otherwise be moved into it.
const QStringList responseCacheFiles{QStringLiteral("apirespcache.lock"), QStringLiteral("apirespcache.plain.box"),
                                     QStringLiteral("apirespcache.plain.box-wal"),
                                     QStringLiteral("apirespcache.plain.box-shm"),
                                     QStringLiteral("apirespcache.plain.box-journal")};

} // namespace

QString appDocDir()
{
    return state().appDocDir;
}

Mv::Platform::PackageData packageInfo()
{
    return state().packageInfo;
}

void setAppDocDir(const QString &folder)
{
    state().appDocDir = folder;
}

QString ensureFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        logger().error(QStringLiteral("cannot create folder %1").arg(path));
    // Private to the user, also when an older installation made them open to others.
    for (const QString &folder : {editionFolder(), path})
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString dbPath()
{
    return ensureFolder(editionFolder() + QStringLiteral("/db"));
}

QString mediaPath()
{
    return ensureFolder(editionFolder() + QStringLiteral("/media"));
}

QString cachePath()
{
    return ensureFolder(editionFolder() + QStringLiteral("/cache"));
}

QString serverPath()
{
    return cachePath() + QStringLiteral("/server");
}

QString webPath()
{
    return cachePath() + QStringLiteral("/web");
}

Database &database()
{
    return state().database;
}

QCoro::Task<> init(const Mv::Platform::PluginRegistry &registry)
{
    using namespace Mv::Platform;
    auto *folders = registry.get<StandardFolders>();
    if (!folders)
        throw std::runtime_error("the standard-folders plug-in is missing");
    state().appDocDir = folders->documentsFolder();
    if (auto *package = registry.get<PackageInfo>())
        state().packageInfo = package->package();

    const QString db = dbPath();
    const QString media = mediaPath();
    const QString cache = cachePath();

    for (const QString &name : responseCacheFiles) {
        const QString file = db + QLatin1Char('/') + name;
        if (QFile::exists(file) && !QFile::remove(file))
            throw std::runtime_error("cannot remove the stale response cache " + file.toStdString());
    }

    ensureFolder(serverPath());
    logger().open(cache + QLatin1Char('/') + Logger::fileNameFor(QDate::currentDate()));
    logger().info(logger().path());
    logger().info(QStringLiteral("cache:") + cache);
    logger().info(QStringLiteral("media:") + media);
    logger().info(QStringLiteral("db:") + db);

    if (auto *audio = registry.get<AudioPlayer>()) {
        audio->setVolume(1.0);
        audio->setPlaybackRate(1.0);
        audio->stop();
    }

    state().database.openDomainDatabase(cache + QStringLiteral("/domain.so"));
    ensureFolder(webPath());
    co_return;
}

} // namespace Tools
