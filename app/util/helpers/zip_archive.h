// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Zip packages read and written. QuaZip lives in a module of its own, libmorvane_zip.so beside
// the application library, opened the first time a package is read or written: the start-up
// never loads it. Without the module nothing opens (missing() says so; missingText() tells the
// user, in the interface language).
namespace Zip {

bool available();
QString missingText();
// Looks for the module under another file name from the next package on (tests: a module that is
// missing); empty goes back to the module's own. Packages open before keep theirs.
void setModuleFile(const QByteArray &file);

struct EntryInfo
{
    QString name;
    qint64 size = 0;            // unpacked, as the package declares it
    quint16 versionCreated = 0; // "version made by" (its high byte: the system)
    quint32 externalAttr = 0;   // Unix: the file mode in the high half
};

// A package on disk, entry by entry; one entry is open at a time.
class Reader
{
public:
    explicit Reader(const QString &path);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isOpen() const { return m_reader != nullptr; }
    // The module cannot be opened.
    bool missing() const { return m_missing; }
    // The archive's last zip error (0 for none; also the error of an open that failed).
    int error() const;

    // To the first or the next entry: false past the last.
    bool first();
    bool next();
    // To the entry of that name, letter case aside.
    bool find(const QString &name);
    bool info(EntryInfo *info) const;

    // The current entry's bytes: begin(), read() until it gives nothing, end() (its zip error, 0
    // when the entry was whole).
    bool begin();
    qint64 read(char *data, qint64 most);
    QByteArray read(qint64 most);
    qint64 left() const; // of the open entry
    int end();

private:
    const void *m_calls = nullptr;
    void *m_reader = nullptr;
    int m_openError = 0;
    bool m_missing = false;
};

// The current entry of a reader as a device to read (sequential). Opening it opens the entry,
// closing it closes the entry; entryError() is the entry's zip error once closed.
class EntryDevice : public QIODevice
{
public:
    explicit EntryDevice(Reader *reader);
    ~EntryDevice() override;
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    int entryError() const { return m_error; }

protected:
    qint64 readData(char *data, qint64 most) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    Reader *m_reader;
    int m_error = 0;
};

// A package written into a device that is open for writing (and stays open), one entry at a time.
class Writer
{
public:
    explicit Writer(QIODevice *device);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool isOpen() const { return m_writer != nullptr; }
    bool missing() const { return m_missing; }

    bool begin(const QString &name);
    bool write(const QByteArray &bytes);
    bool end();
    // The directory written after the entries: true when the package is whole.
    bool close();
    bool add(const QString &name, const QByteArray &content) { return begin(name) && write(content) && end(); }

private:
    const void *m_calls = nullptr;
    void *m_writer = nullptr;
    bool m_missing = false;
};

} // namespace Zip
