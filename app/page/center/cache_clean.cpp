// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cache_clean.h"

#include "util/log/logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CacheClean {
namespace {

// Removes an entry without following a link: a link (to a file or a folder) is removed itself, a
// real folder with what it holds (Qt removes inner links as links), anything else as a file.
bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (info.isDir())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QFileInfoList entriesOf(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void removeOrNote(const QString &path, QStringList &failed)
{
    if (!removeEntry(path))
        failed << path;
}

// A browser holding its profile leaves its lock link in the profile folder.
bool profileInUse(const QString &profile)
{
    return QFileInfo(profile + QStringLiteral("/SingletonLock")).isSymLink()
           || QFileInfo::exists(profile + QStringLiteral("/SingletonLock"));
}

} // namespace

bool isVersionFolderName(const QString &name)
{
    return name.split(QLatin1Char('.')).size() == 3;
}

QStringList clean(const Folders &folders)
{
    QStringList failed;
    for (const QFileInfo &entry : entriesOf(folders.cache)) {
        const QString name = entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (isVersionFolderName(name) && name != folders.version)
                removeOrNote(entry.filePath(), failed);
        } else if (entry.isSymLink() && isVersionFolderName(name) && name != folders.version) {
            removeOrNote(entry.filePath(), failed);
        } else if (name.endsWith(QStringLiteral(".jpg")) || name.endsWith(QStringLiteral(".png"))) {
            removeOrNote(entry.filePath(), failed);
        }
    }

    for (const QFileInfo &entry : entriesOf(folders.media)) {
        if (entry.isSymLink()) {
            removeOrNote(entry.filePath(), failed); // a link is not a profile: it goes, its target stays
        } else if (entry.isDir()) {
            const QString profile = entry.filePath();
            if (profileInUse(profile)) {
                failed << profile;
                continue;
            }
            for (const QString &sub : {QStringLiteral("/Default/Cache"), QStringLiteral("/Default/Code Cache")}) {
                const QString path = profile + sub;
                // A link in the way is removed as a link; the folder that holds it is the profile's own.
                if (!QFileInfo(profile + QStringLiteral("/Default")).isSymLink())
                    removeOrNote(path, failed);
            }
        } else {
            removeOrNote(entry.filePath(), failed);
        }
    }

    if (!folders.cache.isEmpty()) {
        for (const QString &sub : {QStringLiteral("/wlog"), QStringLiteral("/imgmix")}) {
            const QString path = folders.cache + sub;
            if (!removeEntry(path)) {
                logger().warning(QStringLiteral("Error deleting directory: ") + path);
                failed << path;
            }
        }
    }
    return failed;
}

} // namespace CacheClean
