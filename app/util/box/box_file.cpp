// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_file.h"

#include "box_damaged.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::function<void()> &beforeRename()
{
    static std::function<void()> hook;
    return hook;
}

// A renamed file's new name reaches the disk only with its folder.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

void BoxFile::setBeforeRenameForTest(std::function<void()> hook)
{
    beforeRename() = std::move(hook);
}

StatementReset::~StatementReset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

BoxFile::BoxFile(QString path, QString boxName)
    : m_path(std::move(path))
    , m_box(std::move(boxName))
{
}

BoxFile::~BoxFile()
{
    close();
}

void BoxFile::fail(const QString &what) const
{
    const QString reason = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
    const QString message = QStringLiteral("box \"%1\": %2 (%3): %4").arg(m_box, what, m_path, reason);
    // A busy or unwritable file is not damage: only what SQLite itself finds broken is.
    const int code = m_db ? sqlite3_errcode(m_db) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        throw BoxDamaged(message);
    throw BoxError(message);
}

void BoxFile::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot use the box file"));
}

void BoxFile::connect(const QString &path, int flags)
{
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        try {
            fail(QStringLiteral("cannot open the box file"));
        } catch (...) {
            close();
            throw;
        }
    }
    sqlite3_busy_timeout(m_db, 3000);
    // In place of SQLite's own checkpoint at the commit that fills the journal: settleJournal
    // checkpoints, on the thread that waits for the disk.
    sqlite3_wal_hook(
        m_db,
        [](void *pages, sqlite3 *, const char *, int count) {
            static_cast<std::atomic<int> *>(pages)->store(count);
            return SQLITE_OK;
        },
        m_journalPages.get());
}

void BoxFile::removeCreationLeftover()
{
    // The journals first: one left beside a new file of the same name would be read into it.
    const QString temp = creationPath();
    for (const char *suffix : {"-journal", "-wal", "-shm", ""}) {
        const QString part = temp + QLatin1String(suffix);
        if (QFileInfo(part).isFile() && !QFile::remove(part))
            throw BoxError(QStringLiteral("box \"%1\": cannot remove %2 left by an interrupted creation").arg(m_box, part));
    }
}

void BoxFile::create()
{
    removeCreationLeftover();
    const QString temp = creationPath();
    connect(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
        // The tables go in under a rollback journal, so they are in the file itself once committed;
        // the write-ahead journal is switched on last and holds nothing when the file is closed.
        exec("PRAGMA synchronous=FULL");
        exec("BEGIN IMMEDIATE;"
             "CREATE TABLE meta(name TEXT PRIMARY KEY, value BLOB NOT NULL);"
             "CREATE TABLE rows(seq INTEGER PRIMARY KEY, id BLOB NOT NULL UNIQUE, data BLOB NOT NULL);"
             "COMMIT");
        exec("PRAGMA journal_mode=WAL");
        if (beforeRename())
            beforeRename()();
    } catch (...) {
        close();
        throw;
    }
    close();
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(temp + QLatin1String(suffix));
    // Never over a file that appeared meanwhile: that one is opened as it is.
    if (!QFile::rename(temp, m_path)) {
        const bool there = QFileInfo::exists(m_path);
        QFile::remove(temp);
        if (!there)
            throw BoxError(QStringLiteral("box \"%1\": cannot create the box file (%2)").arg(m_box, m_path));
        return;
    }
    syncFolder(QFileInfo(m_path).absolutePath());
}

void BoxFile::open()
{
    close();
    if (!QFileInfo::exists(m_path))
        create();
    connect(m_path, SQLITE_OPEN_READWRITE);
    try {
        // The first statement reads the header: a file that is not a database fails here. A file
        // under the box's name was made whole, so one truncated to nothing or whose rows table was
        // dropped is damage, never an empty box. Nothing is written to a damaged file.
        if (tableCount() != 2)
            throw BoxDamaged(QStringLiteral("box \"%1\": damaged box file: its tables are missing (%2)").arg(m_box, m_path));
        sqlite3_stmt *mode = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK)
            fail(QStringLiteral("damaged box file"));
        const bool wal = sqlite3_step(mode) == SQLITE_ROW
                         && qstricmp(reinterpret_cast<const char *>(sqlite3_column_text(mode, 0)), "wal") == 0;
        sqlite3_finalize(mode);
        if (!wal)
            fail(QStringLiteral("damaged box file or no write-ahead journal"));
        // Commits are not synced here (see settleJournal); checkpoints still sync the journal
        // before they copy it and the file after.
        exec("PRAGMA synchronous=NORMAL");
    } catch (...) {
        close();
        throw;
    }
}

int BoxFile::tableCount()
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('meta', 'rows')",
                           -1, &statement, nullptr) != SQLITE_OK)
        fail(QStringLiteral("damaged box file"));
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    if (count < 0)
        fail(QStringLiteral("damaged box file"));
    return count;
}

void BoxFile::finalizeAll()
{
    for (sqlite3_stmt **statement : {&m_upsert, &m_remove, &m_metaGet, &m_metaSet}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

void BoxFile::close()
{
    finalizeAll();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3_stmt *BoxFile::prepare(sqlite3_stmt *&cached, const char *sql)
{
    if (!cached && sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr) != SQLITE_OK)
        fail(QStringLiteral("cannot use the box file"));
    return cached;
}

std::optional<QByteArray> BoxFile::meta(const char *name)
{
    sqlite3_stmt *statement = prepare(m_metaGet, "SELECT value FROM meta WHERE name = ?1");
    StatementReset reset(statement);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        fail(QStringLiteral("damaged box file"));
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
}

void BoxFile::setMeta(const char *name, const QByteArray &value)
{
    sqlite3_stmt *statement = prepare(m_metaSet, "INSERT OR REPLACE INTO meta(name, value) VALUES(?1, ?2)");
    StatementReset reset(statement);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    sqlite3_bind_blob(statement, 2, value.constData(), int(value.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(QStringLiteral("cannot write the box file"));
}

qint64 BoxFile::rowCount()
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT count(*) FROM rows", -1, &statement, nullptr) != SQLITE_OK)
        fail(QStringLiteral("damaged box file"));
    const bool ok = sqlite3_step(statement) == SQLITE_ROW;
    const qint64 count = ok ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (!ok)
        fail(QStringLiteral("damaged box file"));
    return count;
}

void BoxFile::forEachRow(const std::function<void(qint64, QByteArrayView, const char *, qsizetype)> &row)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT seq, id, data FROM rows ORDER BY seq", -1, &statement, nullptr) != SQLITE_OK)
        fail(QStringLiteral("damaged box file"));
    struct Finalize
    {
        sqlite3_stmt *s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{statement};
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const QByteArrayView id(static_cast<const char *>(sqlite3_column_blob(statement, 1)),
                                sqlite3_column_bytes(statement, 1));
        row(sqlite3_column_int64(statement, 0), id, static_cast<const char *>(sqlite3_column_blob(statement, 2)),
            sqlite3_column_bytes(statement, 2));
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("damaged box file"));
}

void BoxFile::upsert(qint64 seq, const QByteArray &id, const QByteArray &data)
{
    sqlite3_stmt *statement = prepare(
        m_upsert,
        "INSERT INTO rows(seq, id, data) VALUES(?1, ?2, ?3) ON CONFLICT(id) DO UPDATE SET data = excluded.data");
    StatementReset reset(statement);
    sqlite3_bind_int64(statement, 1, seq);
    sqlite3_bind_blob(statement, 2, id.constData(), int(id.size()), SQLITE_STATIC);
    sqlite3_bind_blob(statement, 3, data.constData(), int(data.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(QStringLiteral("cannot write the box file"));
}

void BoxFile::remove(const QByteArray &id)
{
    sqlite3_stmt *statement = prepare(m_remove, "DELETE FROM rows WHERE id = ?1");
    StatementReset reset(statement);
    sqlite3_bind_blob(statement, 1, id.constData(), int(id.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) != SQLITE_DONE)
        fail(QStringLiteral("cannot write the box file"));
}

void BoxFile::removeAll()
{
    exec("DELETE FROM rows");
}

void BoxFile::begin()
{
    exec("BEGIN IMMEDIATE");
}

void BoxFile::commit()
{
    exec("COMMIT");
}

void BoxFile::settleJournal(const QString &path, int journalPages)
{
    if (journalPages >= CheckpointPages) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            == SQLITE_OK) {
            sqlite3_busy_timeout(db, 3000);
            // Passive: copies what no reader still needs, never waits for the file's writers.
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
        return;
    }
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path + QStringLiteral("-wal")).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::close(fd);
#endif
}

void BoxFile::rollback() noexcept
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
