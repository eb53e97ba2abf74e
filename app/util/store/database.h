// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

struct sqlite3;

class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A thin owner of one SQLite connection. Statements take their values as bound parameters only.
class Database
{
public:
    Database() = default;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    // The domain-search database: opens (creating when new) the file, checks that it is a
    // database, and makes sure the table `search` and its index exist. Throws DatabaseError.
    void openDomainDatabase(const QString &path);

    void open(const QString &path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    void exec(const QString &sql, const QVariantList &values = {});
    // Rows as lists of column values.
    QList<QVariantList> query(const QString &sql, const QVariantList &values = {});
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};
