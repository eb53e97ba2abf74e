// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "model/four_key_record.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"
#include "util/store/list_order.h"

#include <QJsonArray>
#include <QJsonObject>

// The calls of a company list whose records are the four keys of a name (device labels, file
// tags, proxy groups): a page of the list kept in its box, and the add, change and delete calls
// under the list's path. Each list is a row (a Group), so the lists cannot drift apart.
namespace FourKeyCalls {

// What a listing that holds every record does to the box: replaces its content in one write, or
// brings it to the answer writing only what differs (the box's listeners hear each changed key).
enum class Whole { Replace, Sync };

// The order of the whole-list answers of the list under its path (without page and size).
ListOrder &orderOf(const QString &listPath);

// GET <path>/<page>/<num>. Only a listing that holds every record may stand for the stored set; a
// later page or a page shorter than the total adds its records and drops none of the others. A
// failure leaves the box as it was, and so does a whole listing that lands after one asked later.
template<typename Model>
QCoro::Task<ApiPage<Model>> list(QString path, RecordBox<Model> box, Whole whole, qint64 page, qint64 num, qint64 sec)
{
    const quint64 ticket = orderOf(path).ask();
    ApiPage<Model> answer = co_await Api::getPage<Model>(Api::path(path, page, num), sec);
    if (answer.ok) {
        QList<QPair<qint64, Model>> entries;
        entries.reserve(answer.list.size());
        for (const Model &record : std::as_const(answer.list))
            entries.append({record.id, record});
        const bool holdsAll = page <= 1 && answer.list.size() >= answer.total;
        if (!holdsAll) {
            box.putAll(entries);
        } else if (orderOf(path).land(ticket, answer.fromCache)) { // else a listing asked later is stored already
            if (whole == Whole::Sync)
                box.syncAll(entries);
            else
                box.replaceAll(entries);
        }
    }
    co_return answer;
}

// POST <path> with the record as the four keys' JSON text (add and change).
template<typename Model>
QCoro::Task<ApiResult> post(QString path, Model record)
{
    co_return co_await Api::postPlain(path, FourKey::toJsonText(record));
}

// POST <path> {"ids": [...]}.
inline QCoro::Task<ApiResult> remove(QString path, QList<qint64> ids)
{
    co_return co_await Api::postPlain(path, Api::idsBody(ids));
}

// One list: <root>/list/<page>/<num> kept in the box, <root>/add, <root>/mod and <root>/delete.
// The add, change and delete calls leave the box as it is: the next list brings it up to date.
template<typename Model>
struct Group
{
    const char *root;
    RecordBox<Model> (*box)();
    Whole whole;

    QCoro::Task<ApiPage<Model>> list(qint64 page = 1, qint64 num = 1000, qint64 sec = 2) const
    {
        return FourKeyCalls::list<Model>(at("/list"), box(), whole, page, num, sec);
    }
    QCoro::Task<ApiResult> add(Model record) const { return post(at("/add"), std::move(record)); }
    QCoro::Task<ApiResult> mod(Model record) const { return post(at("/mod"), std::move(record)); }
    QCoro::Task<ApiResult> del(QList<qint64> ids) const { return remove(at("/delete"), std::move(ids)); }

    QString at(const char *call) const { return QString::fromLatin1(root) + QLatin1String(call); }
};

} // namespace FourKeyCalls
