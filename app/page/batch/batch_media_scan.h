// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The media files of a local folder, as the public-page posts take them: the folder's own files
// (never its sub-folders) whose extension, lower-cased, is one of .png, .jpeg, .jpg, .mp4, .mov and
// .avi, each with the MD5 of its content read in pieces. Runs off the window's thread.
namespace MediaScan {

struct File
{
    QString path;
    QString md5;
    qint64 size = 0;
};

bool isMediaName(const QString &fileName);

// Set from any thread to end a scan early; a file cut short gives no digest.
using Cancel = std::shared_ptr<std::atomic_bool>;
Cancel cancelFlag();

// The digest of a file's content, read 1 MiB at a time; empty when the file cannot be read (it
// went away meanwhile) or the scan was cancelled.
QString streamedMd5(const QString &path, const Cancel &cancel);

// The folder's media files in the listing's order, with their digests. A link is followed only
// while its target stays inside the folder; a file that cannot be read by the time its turn comes
// is left out. `beforeDigest` (for tests) runs before each file is read.
QList<File> scanFolder(const QString &folder, const Cancel &cancel,
                       const std::function<void(const QString &path)> &beforeDigest = {});

// scanFolder on a worker thread.
QFuture<QList<File>> scanLater(QString folder, Cancel cancel);

} // namespace MediaScan
