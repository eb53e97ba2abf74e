// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

#include <optional>

// One entry of a phone folder, as the robot lists it.
struct AndroidDirEntry
{
    bool folder = false;
    QString path; // full path on the phone
    QString info; // shown under a file's name

    QString name() const { return path.section(QLatin1Char('/'), -1); }
    // Installable: the path ends with ".apk", case as written.
    bool installable() const { return !folder && path.endsWith(QLatin1String(".apk")); }
    bool operator==(const AndroidDirEntry &) const = default;
};

// The rules of the phone file manager: everything stays below the shared-storage root.
namespace AndroidDir {

inline const QString Root = QStringLiteral("/storage/emulated/0");

// The path itself when it is the root or lies below it, compared name by name: "..", ".", empty
// names and look-alike prefixes ("/storage/emulated/0evil") are refused.
std::optional<QString> inside(const QString &path);
// The folder that holds the path (the root for a direct child).
QString parent(const QString &path);
// A listing reply: a JSON array of "flag||path||info" texts; folders first, then files, each by
// path. Entries whose path is not inside the root, or with fewer than three fields, are left out;
// none when the reply is not an array of texts.
std::optional<QList<AndroidDirEntry>> parseListing(const QString &reply);

// The breadcrumb of a folder: the root first, then one step per name below it.
struct Crumb
{
    QString label; // "" for the root (its button reads "Root")
    QString path;
    bool operator==(const Crumb &) const = default;
};
QList<Crumb> breadcrumb(const QString &folder);

// The push command's data: {"md5", "path", "url"} in that order, as text.
QString pushData(const QString &md5, const QString &folder, const QString &fileName, const QString &url);

} // namespace AndroidDir
