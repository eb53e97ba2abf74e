// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace Tools {

// A name from outside (an address's last segment, a message key) made fit to be one file name
// inside its folder: path separators, control characters and characters no file system takes are
// replaced, and "", "." and ".." become "_". Never leaves the folder it is joined to.
QString safeBaseName(const QString &name);

// Copies a file the user sent in a chat to the file-server folder as "<name>.<extension>" (the
// source's extension, "opus" when it has none) and remembers it under name; a video copy (".mp4",
// ".mov", ".avi") gets its PNG still "<copy>.png" first. Answers the copy, nothing when the copy
// failed (logged).
QCoro::Task<std::optional<QString>> autoSaveFile(QString name, QString path);

// The remembered local copy of a file: under folder for an address, under "static" for a name.
QString autoFileCache(const QString &folder, const QString &nameOrUrl);

// "<server>/files/<folder>/<last segment of the address>" when that file exists, else "".
QString parseSaveUrl(const QString &folder, const QString &address);

// "<static_url>/avatar/<number>.png" of the signed-in user; "" while nobody is signed in.
QString wsNumberAvatarUrl(const QString &number);

// A byte count for display: "0 B", else two decimals, two spaces and B, KB, MB or GB.
QString getPrintSize(qint64 bytes);

// Creates the folder with its parents when missing; a failure is logged, never thrown.
QCoro::Task<> folderExists(QString path);
// Deletes the folder with its contents when it exists; a failure is logged, never thrown.
QCoro::Task<> deleteDirectory(QString path);

} // namespace Tools
