// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "table_rows.h"

#include <QJsonDocument>

#include <algorithm>

namespace Standin::Rows {
namespace {

const QString Uid = QStringLiteral("uid");

// Where a table's rows of one key are, by company and value, in stored order; for one key at a time.
using KeyIndex = QHash<QPair<qint64, qint64>, QList<qsizetype>>;
thread_local QString indexedKey;

KeyIndex byKey(const QList<QJsonObject> &rows)
{
    KeyIndex out;
    for (qsizetype i = 0; i < rows.size(); ++i)
        out[{rows.at(i).value(Uid).toInteger(), rows.at(i).value(indexedKey).toInteger()}] << i;
    return out;
}

} // namespace

QList<QJsonObject> &table(State &state, const QString &name)
{
    return state.tables[name];
}

QList<QJsonObject> owned(RouteContext &c, const QString &name)
{
    QList<QJsonObject> out;
    for (const QJsonObject &row : std::as_const(table(c.state, name)))
        if (row.value(Uid).toInteger() == c.companyId)
            out << row;
    return out;
}

QList<QJsonObject> owned(RouteContext &c, const QString &name, const QString &key, qint64 value)
{
    const QList<QJsonObject> &rows = table(c.state, name);
    indexedKey = key;
    const KeyIndex &index = indexOf(rows, name + QLatin1Char('\n') + key, &byKey);
    QList<QJsonObject> out;
    for (qsizetype i : index.value({c.companyId, value}))
        out << rows.at(i);
    return out;
}

QJsonObject *find(RouteContext &c, const QString &name, qint64 id, const QString &idKey)
{
    for (QJsonObject &row : table(c.state, name))
        if (row.value(idKey).toInteger() == id && row.value(Uid).toInteger() == c.companyId)
            return &row;
    return nullptr;
}

qint64 insert(RouteContext &c, const QString &name, QJsonObject row)
{
    QList<QJsonObject> &rows = table(c.state, name);
    qint64 &id = c.state.lastRowIds[name];
    for (const QJsonObject &r : std::as_const(rows))
        id = std::max(id, r.value(QStringLiteral("id")).toInteger());
    row.insert(QStringLiteral("id"), ++id);
    row.insert(Uid, c.companyId);
    rows << row;
    return id;
}

qsizetype remove(RouteContext &c, const QString &name, const QList<qint64> &ids)
{
    return table(c.state, name).removeIf([&](const QJsonObject &row) {
        return row.value(Uid).toInteger() == c.companyId && ids.contains(row.value(QStringLiteral("id")).toInteger());
    });
}

QJsonArray array(const QList<QJsonObject> &rows)
{
    QJsonArray out;
    for (const QJsonObject &row : rows)
        out.append(row);
    return out;
}

QJsonArray slice(const QList<QJsonObject> &rows, qint64 page, qint64 size)
{
    if (size < 1)
        throw BadRequest(QStringLiteral("the page size must be at least 1"));
    const qint64 first = (std::max<qint64>(page, 1) - 1) * size;
    QJsonArray list;
    for (qint64 i = first; i < rows.size() && i < first + size; ++i)
        list.append(rows.at(i));
    return list;
}

QJsonObject page(const QList<QJsonObject> &rows, qint64 pageNo, qint64 size)
{
    return {{QStringLiteral("list"), slice(rows, pageNo, size)}, {QStringLiteral("total"), rows.size()}};
}

QList<qint64> ids(RouteContext &c)
{
    const QJsonValue value = c.body().value(QStringLiteral("ids"));
    if (!value.isArray())
        throw BadRequest(QStringLiteral("\"ids\" must be a list of integers"));
    QList<qint64> out;
    for (const QJsonValue &id : value.toArray()) {
        if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
            throw BadRequest(QStringLiteral("\"ids\" must be a list of integers"));
        out << id.toInteger();
    }
    return out;
}

QJsonArray bodyArray(RouteContext &c)
{
    const QJsonDocument doc = c.request.json();
    if (!doc.isArray())
        throw BadRequest(QStringLiteral("the body is not a JSON array"));
    return doc.array();
}

QJsonObject *browser(RouteContext &c, qint64 id)
{
    return find(c, QStringLiteral("browsers"), id);
}

QJsonObject *phone(RouteContext &c, qint64 id)
{
    return find(c, QStringLiteral("androids"), id);
}

QJsonObject *byUuid(RouteContext &c, const QString &name, const QString &uuid)
{
    for (QJsonObject &row : table(c.state, name))
        if (row.value(QStringLiteral("uid")).toInteger() == c.companyId
            && row.value(QStringLiteral("uuid")).toString() == uuid)
            return &row;
    return nullptr;
}

Reply noSuchDevice()
{
    return Reply::fail(404, QStringLiteral("no such device"));
}

} // namespace Standin::Rows
