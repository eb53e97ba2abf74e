// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/select_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class Database;

// One website lead of the domain search: a row of the table `search`. The contact columns hold
// their items joined with "\r\n"; the tick of a list is never stored.
struct DomainSearchModel : SelectModel
{
    qint64 id = 0;
    QString domain;
    QString whatsapp;
    QString phone;
    QString email;
    QString facebook;
    QString instagram;
    QString tiktok;
    QString twitter;
    QString word;
    qint64 at = 0;
    QString vk;
    QString tech;

    // Every key must be there: id and at as numbers, the others as texts. None with error set
    // otherwise.
    static std::optional<DomainSearchModel> fromJson(const QVariantMap &json, QString *error = nullptr);
    QVariantMap toJson() const;
};

// The table `search` of the domain database. Values go in as bound parameters only.
namespace DomainResults {

constexpr int PageSize = 50;

// Stores one lead; its id is given by the database. Throws DatabaseError.
void insert(Database &db, const DomainSearchModel &row);
qint64 count(Database &db);
// The rows of one page (from 1; a page below 1 reads the first), newest first. Throws DatabaseError.
QList<DomainSearchModel> page(Database &db, qint64 page, int pageSize = PageSize);
// Every row, newest first, handed over in blocks of at most `block` rows; a block never holds
// more than that in memory. Stops early when take returns false.
void forEachBlock(Database &db, const std::function<bool(const QList<DomainSearchModel> &)> &take, int block = 100000);
// Empties the table; its index stays.
void clear(Database &db);

struct ExportResult
{
    bool ok = false;
    qint64 rows = 0;
    QString error;
};
// Streams every row into a workbook at path: the heading, then one row per lead, newest first.
// timeHeader is the heading of the time column, timeText writes a stored time. Memory stays
// constant whatever the table holds. Safe to run on a worker thread.
ExportResult exportWorkbook(Database &db, const QString &path, const QString &timeHeader,
                            const std::function<QString(qint64)> &timeText);
// The path the workbook is written to: ".xlsx" appended unless the path already ends with it.
QString workbookPath(const QString &chosen);

} // namespace DomainResults
