// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "zip_archive.h"

#include "app_module.h"
#include "generated/l10n.h"
#include "zip_archive_entry.h"

namespace Zip {
namespace {

// Reads and writes zip packages through a table of function pointers looked up in a separate
// module, so no QuaZip type appears here. A Reader or Writer takes the table once, in its
// constructor, and gets an opaque handle from the module; later calls pass that handle back
// through the same table, and without a handle they never enter the module. EntryDevice sits on a
// Reader and turns begin(), read() and end() into a device's open, read and close.
constexpr char ModuleFile[] = "libmorvane_zip.so";

struct Calls
{
    MorvaneZipWriteOpen writeOpen = nullptr;
    MorvaneZipWriteBegin writeBegin = nullptr;
    MorvaneZipWrite write = nullptr;
    MorvaneZipWriteEnd writeEnd = nullptr;
    MorvaneZipWriteClose writeClose = nullptr;
    MorvaneZipWriteFree writeFree = nullptr;
    MorvaneZipReadOpen readOpen = nullptr;
    MorvaneZipReadGo go = nullptr;
    MorvaneZipReadFind find = nullptr;
    MorvaneZipReadInfo info = nullptr;
    MorvaneZipReadBegin readBegin = nullptr;
    MorvaneZipRead read = nullptr;
    MorvaneZipReadLeft left = nullptr;
    MorvaneZipReadEnd readEnd = nullptr;
    MorvaneZipReadError error = nullptr;
    MorvaneZipReadFree readFree = nullptr;

    // A new entry point needs a field above, a term here and a line in fill(); without the term, a
    // module that lacks it would still count as complete.
    bool complete() const
    {
        return writeOpen && writeBegin && write && writeEnd && writeClose && writeFree && readOpen && go && find && info
               && readBegin && read && left && readEnd && error && readFree;
    }
};

void fill(Calls &c, const AppModule::Entries<Calls>::Find &find)
{
    find(c.writeOpen, "morvane_zip_write_open");
    find(c.writeBegin, "morvane_zip_write_begin");
    find(c.write, "morvane_zip_write");
    find(c.writeEnd, "morvane_zip_write_end");
    find(c.writeClose, "morvane_zip_write_close");
    find(c.writeFree, "morvane_zip_write_free");
    find(c.readOpen, "morvane_zip_read_open");
    find(c.go, "morvane_zip_read_go");
    find(c.find, "morvane_zip_read_find");
    find(c.info, "morvane_zip_read_info");
    find(c.readBegin, "morvane_zip_read_begin");
    find(c.read, "morvane_zip_read");
    find(c.left, "morvane_zip_read_left");
    find(c.readEnd, "morvane_zip_read_end");
    find(c.error, "morvane_zip_read_error");
    find(c.readFree, "morvane_zip_read_free");
}

AppModule::Entries<Calls> &module()
{
    static AppModule::Entries<Calls> m(ModuleFile, &fill, reinterpret_cast<const void *>(&Zip::missingText));
    return m;
}

// The module's entry points, null when it cannot be opened or lacks one (logged by AppModule).
const Calls *calls()
{
    return module().get();
}

// Turns the untyped pointer the classes hold back into the table. It must not be null: callers
// test the table or their handle first, and a handle exists only where the table did.
const Calls &of(const void *calls)
{
    return *static_cast<const Calls *>(calls);
}

} // namespace

bool available()
{
    return calls() != nullptr;
}

QString missingText()
{
    return S::modulePartMissing(QString::fromLatin1(module().file()));
}

void setModuleFile(const QByteArray &file)
{
    module().setFile(file);
}

Reader::Reader(const QString &path)
    : m_calls(calls())
{
    // m_openError stays 0 here, so error() alone does not show a missing module; ask missing()
    // too.
    if (!m_calls) {
        m_missing = true;
        return;
    }
    m_reader = of(m_calls).readOpen(&path, &m_openError);
}

Reader::~Reader()
{
    if (m_reader)
        of(m_calls).readFree(m_reader);
}

int Reader::error() const
{
    return m_reader ? of(m_calls).error(m_reader) : m_openError;
}

bool Reader::first()
{
    return m_reader && of(m_calls).go(m_reader, 0);
}

bool Reader::next()
{
    return m_reader && of(m_calls).go(m_reader, 1);
}

bool Reader::find(const QString &name)
{
    return m_reader && of(m_calls).find(m_reader, &name);
}

bool Reader::info(EntryInfo *info) const
{
    if (!m_reader)
        return false;
    // The module writes the name straight into the caller's EntryInfo; the numbers go through this
    // struct and are copied only on success.
    MorvaneZipInfo read{&info->name, 0, 0, 0};
    if (!of(m_calls).info(m_reader, &read))
        return false;
    info->size = read.size;
    info->versionCreated = read.versionCreated;
    info->externalAttr = read.externalAttr;
    return true;
}

bool Reader::begin()
{
    return m_reader && of(m_calls).readBegin(m_reader);
}

qint64 Reader::read(char *data, qint64 most)
{
    return m_reader ? of(m_calls).read(m_reader, data, most) : -1;
}

QByteArray Reader::read(qint64 most)
{
    QByteArray bytes(most, Qt::Uninitialized);
    const qint64 got = read(bytes.data(), most);
    // Trims to what arrived: asked for 4096 with 10 left, it gives 10 bytes. An error (-1) and the
    // end (0) both give an empty array; the other read() tells them apart.
    bytes.resize(qMax<qint64>(got, 0));
    return bytes;
}

qint64 Reader::left() const
{
    return m_reader ? of(m_calls).left(m_reader) : 0;
}

int Reader::end()
{
    return m_reader ? of(m_calls).readEnd(m_reader) : -1;
}

EntryDevice::EntryDevice(Reader *reader)
    : m_reader(reader)
{
}

EntryDevice::~EntryDevice()
{
    // The base destructor cannot reach this class's close(), so the entry is ended here, while the
    // reader must still be alive.
    if (isOpen())
        close();
}

bool EntryDevice::open(OpenMode mode)
{
    if (mode != QIODevice::ReadOnly || !m_reader->begin())
        return false;
    return QIODevice::open(mode);
}

void EntryDevice::close()
{
    // A second close() must not reach end(): with no entry open it gives -1, which would replace
    // the entry's real result.
    if (isOpen())
        m_error = m_reader->end();
    QIODevice::close();
}

qint64 EntryDevice::bytesAvailable() const
{
    // Adds what the base class has buffered but not handed on: of 20000 bytes, with 16384 buffered
    // and 1 of those consumed, 3616 + 16383 = 19999 remain.
    return (isOpen() ? m_reader->left() : 0) + QIODevice::bytesAvailable();
}

qint64 EntryDevice::readData(char *data, qint64 most)
{
    return m_reader->read(data, most);
}

Writer::Writer(QIODevice *device)
    : m_calls(calls())
{
    if (!m_calls) {
        m_missing = true;
        return;
    }
    m_writer = of(m_calls).writeOpen(device);
}

Writer::~Writer()
{
    // Freeing a writer that was never closed still finishes the package into the device, so the
    // device must outlive the writer.
    if (m_writer)
        of(m_calls).writeFree(m_writer);
}

bool Writer::begin(const QString &name)
{
    return m_writer && of(m_calls).writeBegin(m_writer, &name);
}

bool Writer::write(const QByteArray &bytes)
{
    return m_writer && of(m_calls).write(m_writer, bytes.constData(), bytes.size());
}

bool Writer::end()
{
    return m_writer && of(m_calls).writeEnd(m_writer);
}

bool Writer::close()
{
    return m_writer && of(m_calls).writeClose(m_writer);
}

} // namespace Zip
