// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The entry points of libmorvane_zip.so, the module that holds QuaZip, as zip_archive.cpp calls
// them and zip_archive_module.cpp defines them. Names and sizes cross as Qt's own types.

#include <QtGlobal>

class QIODevice;
class QString;

extern "C" {

struct MorvaneZipInfo
{
    QString *name;          // filled
    qint64 size;            // unpacked size, as the archive declares it
    quint16 versionCreated; // the "version made by" field (its high byte: the system)
    quint32 externalAttr;   // external attributes (Unix: the file mode in the high half)
};

// Writing a package into an open device, one entry at a time.
using MorvaneZipWriteOpen = void *(*)(QIODevice *device);                     // null when it cannot start
using MorvaneZipWriteBegin = int (*)(void *writer, const QString *name);      // 1 when the entry is open
using MorvaneZipWrite = int (*)(void *writer, const char *data, qint64 size); // 1 when all was written
using MorvaneZipWriteEnd = int (*)(void *writer);                             // closes the entry: 1 when it is whole
using MorvaneZipWriteClose = int (*)(void *writer); // writes the directory: 1 when the package is whole
using MorvaneZipWriteFree = void (*)(void *writer); // the device is left open

// Reading a package from a file, entry by entry.
using MorvaneZipReadOpen = void *(*)(const QString *path, int *error); // null (error set) when it cannot
using MorvaneZipReadGo = int (*)(void *reader, int next); // to the first entry (0) or the next (1): 1 on one
using MorvaneZipReadFind = int (*)(void *reader, const QString *name);    // letter case aside: 1 when found
using MorvaneZipReadInfo = int (*)(void *reader, MorvaneZipInfo *info);   // of the current entry: 1 when read
using MorvaneZipReadBegin = int (*)(void *reader);                        // opens the current entry: 1 when open
using MorvaneZipRead = qint64 (*)(void *reader, char *data, qint64 most); // -1 on an error, 0 at its end
using MorvaneZipReadLeft = qint64 (*)(void *reader);                      // what the open entry has left to read
using MorvaneZipReadEnd = int (*)(void *reader);   // closes the entry: the zip error (0 when whole)
using MorvaneZipReadError = int (*)(void *reader); // the archive's last zip error (0 for none)
using MorvaneZipReadFree = void (*)(void *reader);

} // extern "C"
