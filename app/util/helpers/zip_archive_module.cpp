// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds QuaZip (libmorvane_zip.so), opened by zip_archive the first time a
// package is read or written.

#include "zip_archive_entry.h"

#include <QIODevice>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <memory>

// Exports C functions that wrap QuaZip, so that they can be found by plain name once the library
// is opened at run time. The open functions hand out a heap object as an untyped pointer, which
// the matching free function must get back once. The calls between cast it to Writer or Reader
// unchecked, so the two kinds of handle must not be mixed. One QuaZipFile at a time works on the
// archive: begin opens an entry, end closes it and reports how it went.
#define MORVANE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

struct Writer
{
    explicit Writer(QIODevice *device)
        : zip(device)
        , entry(&zip)
    {
        zip.setAutoClose(false); // the device is its owner's to close
    }
    // Declared before entry, which points at it: members are destroyed in reverse order, so the
    // entry goes while the archive is still there.
    QuaZip zip;
    QuaZipFile entry;
};

struct Reader
{
    explicit Reader(const QString &path)
        : zip(path)
    {
    }
    QuaZip zip;
    std::unique_ptr<QuaZipFile> entry;
};

} // namespace

MORVANE_ENTRY void *morvane_zip_write_open(QIODevice *device)
{
    auto writer = std::make_unique<Writer>(device);
    if (!writer->zip.open(QuaZip::mdCreate))
        return nullptr;
    return writer.release();
}

MORVANE_ENTRY int morvane_zip_write_begin(void *writer, const QString *name)
{
    auto *w = static_cast<Writer *>(writer);
    return w->entry.open(QIODevice::WriteOnly, QuaZipNewInfo(*name)) ? 1 : 0;
}

MORVANE_ENTRY int morvane_zip_write(void *writer, const char *data, qint64 size)
{
    auto *w = static_cast<Writer *>(writer);
    // A short write counts as a failure; an empty block passes, as 0 written equals 0 asked.
    return w->entry.isOpen() && w->entry.write(data, size) == size && w->entry.getZipError() == 0 ? 1 : 0;
}

MORVANE_ENTRY int morvane_zip_write_end(void *writer)
{
    auto *w = static_cast<Writer *>(writer);
    if (!w->entry.isOpen())
        return 0;
    w->entry.close();
    // Closing writes out what the compressor still holds, so the error is read only afterwards.
    return w->entry.getZipError() == 0 ? 1 : 0;
}

MORVANE_ENTRY int morvane_zip_write_close(void *writer)
{
    auto *w = static_cast<Writer *>(writer);
    // The directory follows the last entry, so an entry left open is ended first.
    if (w->entry.isOpen())
        w->entry.close();
    w->zip.close();
    return w->zip.getZipError() == 0 ? 1 : 0;
}

MORVANE_ENTRY void morvane_zip_write_free(void *writer)
{
    auto *w = static_cast<Writer *>(writer);
    if (w->entry.isOpen())
        w->entry.close();
    if (w->zip.isOpen())
        w->zip.close();
    delete w;
}

MORVANE_ENTRY void *morvane_zip_read_open(const QString *path, int *error)
{
    auto reader = std::make_unique<Reader>(*path);
    if (!reader->zip.open(QuaZip::mdUnzip)) {
        *error = reader->zip.getZipError();
        return nullptr;
    }
    *error = 0;
    return reader.release();
}

MORVANE_ENTRY int morvane_zip_read_go(void *reader, int next)
{
    auto *r = static_cast<Reader *>(reader);
    // An open entry depends on the archive's current position, so it is dropped before that
    // position moves.
    r->entry.reset();
    return (next ? r->zip.goToNextFile() : r->zip.goToFirstFile()) ? 1 : 0;
}

MORVANE_ENTRY int morvane_zip_read_find(void *reader, const QString *name)
{
    auto *r = static_cast<Reader *>(reader);
    r->entry.reset();
    return r->zip.setCurrentFile(*name, QuaZip::csInsensitive) ? 1 : 0;
}

MORVANE_ENTRY int morvane_zip_read_info(void *reader, MorvaneZipInfo *info)
{
    auto *r = static_cast<Reader *>(reader);
    QuaZipFileInfo64 found;
    if (!r->zip.getCurrentFileInfo(&found))
        return 0;
    *info->name = found.name;
    info->size = qint64(found.uncompressedSize);
    info->versionCreated = found.versionCreated;
    info->externalAttr = found.externalAttr;
    return 1;
}

MORVANE_ENTRY int morvane_zip_read_begin(void *reader)
{
    auto *r = static_cast<Reader *>(reader);
    r->entry = std::make_unique<QuaZipFile>(&r->zip);
    // The assignment above has already closed an entry opened before. A failed open leaves no
    // entry, so later reads give -1.
    if (r->entry->open(QIODevice::ReadOnly))
        return 1;
    r->entry.reset();
    return 0;
}

MORVANE_ENTRY qint64 morvane_zip_read(void *reader, char *data, qint64 most)
{
    auto *r = static_cast<Reader *>(reader);
    return r->entry ? r->entry->read(data, most) : -1;
}

MORVANE_ENTRY qint64 morvane_zip_read_left(void *reader)
{
    auto *r = static_cast<Reader *>(reader);
    return r->entry ? r->entry->bytesAvailable() : 0;
}

MORVANE_ENTRY int morvane_zip_read_end(void *reader)
{
    auto *r = static_cast<Reader *>(reader);
    if (!r->entry)
        return -1;
    r->entry->close();
    // The checksum is compared on closing, and just for an entry that was read to its end, so read
    // everything before relying on a 0.
    const int error = r->entry->getZipError();
    r->entry.reset();
    return error;
}

MORVANE_ENTRY int morvane_zip_read_error(void *reader)
{
    return static_cast<Reader *>(reader)->zip.getZipError();
}

MORVANE_ENTRY void morvane_zip_read_free(void *reader)
{
    delete static_cast<Reader *>(reader);
}
