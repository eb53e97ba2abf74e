// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "database.h"

#include <sqlite3.h>

namespace {

constexpr int DomainSchemaVersion = 1;

[[noreturn]] void fail(sqlite3 *db, const QString &what)
{
    throw DatabaseError(
        (what + QStringLiteral(": ") + QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory")).toStdString());
}

void bind(sqlite3 *db, sqlite3_stmt *statement, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(statement, i + 1);
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(statement, i + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement, i + 1, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob(statement, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK)
            fail(db, QStringLiteral("bind"));
    }
}

} // namespace

Database::~Database()
{
    close();
}

void Database::open(const QString &path)
{
    close();
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QStringLiteral("cannot open database %1").arg(path);
        sqlite3 *db = m_db;
        m_db = nullptr;
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        throw DatabaseError((message + QStringLiteral(": ") + reason).toStdString());
    }
    m_path = path;
    sqlite3_busy_timeout(m_db, 3000);
}

void Database::openDomainDatabase(const QString &path)
{
    open(path);
    try {
        // Reading the schema version makes SQLite look at the file: a damaged one fails here.
        const int version = query(QStringLiteral("PRAGMA user_version")).value(0).value(0).toInt();
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS search (id INTEGER PRIMARY KEY, domain TEXT, whatsapp TEXT, "
                            "phone TEXT, email TEXT, facebook TEXT, instagram TEXT, tiktok TEXT, vk TEXT, "
                            "twitter TEXT, word TEXT, tech TEXT, at INTEGER)"));
        exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_domain ON search(word)"));
        if (version == 0)
            exec(QStringLiteral("PRAGMA user_version = %1").arg(DomainSchemaVersion));
    } catch (...) {
        close();
        throw;
    }
}

void Database::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::exec(const QString &sql, const QVariantList &values)
{
    query(sql, values);
}

QList<QVariantList> Database::query(const QString &sql, const QVariantList &values)
{
    if (!m_db)
        throw DatabaseError("the database is not open");
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        fail(m_db, QStringLiteral("prepare"));
    QList<QVariantList> rows;
    try {
        bind(m_db, statement, values);
        for (;;) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                fail(m_db, QStringLiteral("step"));
            QVariantList row;
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row << QVariant(qint64(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row << QVariant(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_BLOB:
                    row << QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, c)),
                                               sqlite3_column_bytes(statement, c)));
                    break;
                case SQLITE_NULL:
                    row << QVariant();
                    break;
                default:
                    row << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, c)),
                                                      sqlite3_column_bytes(statement, c)));
                }
            }
            rows << row;
        }
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
    return rows;
}
