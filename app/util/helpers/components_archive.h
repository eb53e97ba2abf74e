// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The file work of the component installer: digests, unpacking and permissions. The blocking forms
// run anywhere; the Async forms move the work to a worker thread so a large archive never stalls
// the event loop.
namespace Components {

// MD5 of the file's bytes, read in blocks: 32 lowercase hexadecimal characters; empty when the file
// cannot be read.
QString fileMd5(const QString &path);
QCoro::Task<QString> fileMd5Async(const QString &path);

struct UnpackResult
{
    bool ok = false;
    QString error; // what went wrong, for the log and the progress text
};

// Unpacks the ZIP archive below target, entry by entry. Entries with an absolute name or a ".."
// part, and links that are absolute or climb with "..", refuse the whole archive. Everything is
// written into a temporary folder beside target first and moved into place only when the whole
// archive was read; installedFile (the file whose presence means "installed") is moved last, so
// a failure at any point never leaves it behind. Existing files of the same names are replaced.
// An archive that unpacks to more than maxBytes (by the sizes it declares, or by what its entries
// really hold) is refused: a small download never fills the disk.
constexpr qint64 MaxUnpackedBytes = qint64(4) << 30;
UnpackResult unpack(const QString &archive, const QString &target, const QString &installedFile,
                    qint64 maxBytes = MaxUnpackedBytes);
QCoro::Task<UnpackResult> unpackAsync(const QString &archive, const QString &target, const QString &installedFile);

// "chmod -R 755": the folder and everything below it (links are left alone). False with the
// first failure in error.
bool makeExecutable(const QString &folder, QString *error);
QCoro::Task<bool> makeExecutableAsync(const QString &folder);

} // namespace Components
