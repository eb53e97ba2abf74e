// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_file.h"

#include "box_damaged.h"

#include <QFileInfo>

#include <sqlite3.h>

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

void BoxFile::open()
{
    close();
    // A file already on disk must hold both tables: one truncated to nothing or whose rows table
    // was dropped is damage, never an empty box.
    const bool existing = QFileInfo::exists(m_path);
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        try {
            fail(QStringLiteral("cannot open the box file"));
        } catch (...) {
            close();
            throw;
        }
    }
    try {
        sqlite3_busy_timeout(m_db, 3000);
        // The first statement reads the header: a file that is not a database fails here. Nothing
        // is written to a damaged file.
        if (existing && tableCount() != 2)
            throw BoxDamaged(QStringLiteral("box \"%1\": damaged box file: its tables are missing (%2)").arg(m_box, m_path));
        sqlite3_stmt *mode = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK)
            fail(QStringLiteral("damaged box file"));
        const bool wal = sqlite3_step(mode) == SQLITE_ROW
                         && qstricmp(reinterpret_cast<const char *>(sqlite3_column_text(mode, 0)), "wal") == 0;
        sqlite3_finalize(mode);
        if (!wal)
            fail(QStringLiteral("damaged box file or no write-ahead journal"));
        exec("PRAGMA synchronous=FULL");
        exec("CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY, value BLOB NOT NULL);"
             "CREATE TABLE IF NOT EXISTS rows(seq INTEGER PRIMARY KEY, id BLOB NOT NULL UNIQUE, data BLOB NOT NULL)");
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

void BoxFile::rollback() noexcept
{
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
