// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

// The files side of the account page's cache cleaning. Only the named folders are walked, and a
// link is never followed: a link that is itself an entry to delete is removed as a link, and what
// it points at stays.
namespace CacheClean {

struct Folders
{
    QString cache;   // the application's cache folder
    QString media;   // one data folder per local browser profile
    QString version; // the running application's version: its cache folder stays
};

// Directly in the cache folder: folders named like another version ("a.b.c") and ".jpg"/".png"
// files go; in each profile folder of the media folder: Default/Cache and Default/Code Cache go,
// unless its browser holds the profile (a profile lock is present), and files beside the profiles
// go; then the cache folder's wlog and imgmix. Answers the entries that could not be deleted.
QStringList clean(const Folders &folders);

// A folder name of three dot-separated parts.
bool isVersionFolderName(const QString &name);

} // namespace CacheClean
