// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plain_box.h"

#include "box.h"

#include <QFile>
#include <sqlite3.h>

namespace PlainBox {
namespace {

// The name goes through fileName, so exists, read and remove reach the same file for the same
// folder and box name.
QString filePath(const QString &folder, const QString &boxName)
{
    return folder + QLatin1Char('/') + fileName(boxName);
}

// One connection for the scope; throws BoxError naming the box.
class Connection
{
public:
    // Without SQLITE_OPEN_CREATE in flags, a missing file is an error instead of a new empty
    // database. SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking: a connection must stay with
    // one thread at a time, as the local one in read does.
    Connection(const QString &path, const QString &box, int flags)
        : m_path(path)
        , m_box(box)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            fail(QStringLiteral("cannot open the plain box file"));
        // A file locked by another connection is retried for up to three seconds before SQLite
        // reports it busy.
        sqlite3_busy_timeout(m_db, 3000);
    }
    ~Connection() { sqlite3_close_v2(m_db); }

    [[noreturn]] void fail(const QString &what) const
    {
        // SQLite leaves the handle null when it cannot even allocate it, so there is no connection
        // to ask for a message.
        const QString reason = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
        throw BoxError(QStringLiteral("box \"%1\": %2 (%3): %4").arg(m_box, what, m_path, reason));
    }
    sqlite3 *db() const { return m_db; }

private:
    QString m_path;
    QString m_box;
    sqlite3 *m_db = nullptr;
};

} // namespace

// "History" gives "history.plain.box"; names that differ only in case share one file.
QString fileName(const QString &boxName)
{
    return boxName.toLower() + QStringLiteral(".plain.box");
}

bool exists(const QString &folder, const QString &boxName)
{
    return QFile::exists(filePath(folder, boxName));
}

QList<QPair<QString, QByteArray>> read(const QString &folder, const QString &boxName)
{
    // Opened for writing although only read: SQLite may have to recover a journal left by an
    // interrupted run.
    Connection connection(filePath(folder, boxName), boxName, SQLITE_OPEN_READWRITE);
    sqlite3_stmt *statement = nullptr;
    // The row order matters: SealedBox::movePlainForm numbers keys new to the box in the order of
    // this list.
    if (sqlite3_prepare_v2(connection.db(), "SELECT key, value FROM plain ORDER BY rowid", -1, &statement, nullptr)
        != SQLITE_OK)
        connection.fail(QStringLiteral("damaged plain box file"));
    QList<QPair<QString, QByteArray>> rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)),
                                              sqlite3_column_bytes(statement, 0));
        // Both key and value are copied, since SQLite's column pointers end with the next step.
        rows.append({key, QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 1)),
                                     sqlite3_column_bytes(statement, 1))});
    }
    sqlite3_finalize(statement);
    // The loop also ends on an error; throwing then keeps a partly read box from passing for a
    // whole one.
    if (rc != SQLITE_DONE)
        connection.fail(QStringLiteral("damaged plain box file"));
    return rows;
}

bool remove(const QString &folder, const QString &boxName)
{
    const QString path = filePath(folder, boxName);
    bool ok = true;
    // A file that is not there counts as removed, and a failure does not stop the others from
    // being tried.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        if (QFile::exists(path + suffix) && !QFile::remove(path + suffix))
            ok = false;
    return ok;
}

} // namespace PlainBox
