// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "router.h"
#include "state.h"

#include <QHash>
#include <QJsonArray>

// Rows of the stand-in's record tables, seen from the signed-in company: a route only ever reads
// or changes the rows whose `uid` is that company.
namespace Standin::Rows {

QList<QJsonObject> &table(State &state, const QString &name);

// An index of a table's rows under a name of the caller's (the table and what it indexes), made
// by `build` and kept while the table is unchanged. It holds a shared copy of the rows: any change
// to the table gives the table rows of its own, which tells the index to be made again. Each thread
// keeps its own; the reference holds until the next call.
template<typename Index>
const Index &indexOf(const QList<QJsonObject> &rows, const QString &name, Index (*build)(const QList<QJsonObject> &))
{
    struct Entry
    {
        QList<QJsonObject> seen;
        Index index;
        bool made = false;
    };
    thread_local QHash<QString, Entry> entries;
    Entry &entry = entries[name];
    if (!entry.made || entry.seen.constData() != rows.constData() || entry.seen.size() != rows.size()) {
        entry.seen = rows;
        entry.index = build(rows);
        entry.made = true;
    }
    return entry.index;
}
// The company's rows of the table, in stored order; with a key and value, only those matching.
QList<QJsonObject> owned(RouteContext &c, const QString &name);
QList<QJsonObject> owned(RouteContext &c, const QString &name, const QString &key, qint64 value);
// The company's row with that id, or null.
QJsonObject *find(RouteContext &c, const QString &name, qint64 id, const QString &idKey = QStringLiteral("id"));
// Appends the row to the table under a fresh id and the company; gives the id.
qint64 insert(RouteContext &c, const QString &name, QJsonObject row);
// Removes the company's rows whose id is listed; gives how many went.
qsizetype remove(RouteContext &c, const QString &name, const QList<qint64> &ids);

QJsonArray array(const QList<QJsonObject> &rows);
// One page (pages from 1; page 0 is read as the first) as {list, total}, or as the bare slice.
QJsonObject page(const QList<QJsonObject> &rows, qint64 page, qint64 size);
QJsonArray slice(const QList<QJsonObject> &rows, qint64 page, qint64 size);

// The body's `ids`, each an integer; BadRequest otherwise.
QList<qint64> ids(RouteContext &c);
// The body as a JSON array; BadRequest otherwise.
QJsonArray bodyArray(RouteContext &c);

// The company's row of the table whose `uuid` is that, or null.
QJsonObject *byUuid(RouteContext &c, const QString &name, const QString &uuid);
// The answer for a device id or uuid the company does not have.
Reply noSuchDevice();

// A browser device or phone of the company, by id.
QJsonObject *browser(RouteContext &c, qint64 id);
QJsonObject *phone(RouteContext &c, qint64 id);

} // namespace Standin::Rows
