// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <sqlite3.h>

#include <stdexcept>

namespace BoxTest {

// Runs one statement on a file behind the store's back (to damage it, or to prepare an older
// installation's files), binding the blobs in order. Gives the first column of the first row.
inline QByteArray poke(const QString &path, const char *sql, const QList<QByteArray> &blobs = {})
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open test database");
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    for (int i = 0; i < blobs.size(); ++i)
        sqlite3_bind_blob(statement, i + 1, blobs.at(i).constData(), int(blobs.at(i).size()), SQLITE_TRANSIENT);
    QByteArray first;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        first = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, 0)), sqlite3_column_bytes(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error("test statement failed");
    return first;
}

} // namespace BoxTest
