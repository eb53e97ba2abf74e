// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/name_record.h"
#include "util/tables/table_sheet.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

// One kind of named record: one list screen and one name form, told apart by a row of titles and
// calls each branch gives.
struct NameListKind
{
    QString screen;       // the registry name and the list's object name
    MessageText title;    // the list's title
    MessageText addTitle; // the form's title when it adds
    std::function<QCoro::Task<ApiPage<NameRecord>>(qint64 page, qint64 rows, qint64 sec)> list;
    std::function<QCoro::Task<ApiResult>(NameRecord record)> add;
    std::function<QCoro::Task<ApiResult>(NameRecord record)> change;
    std::function<QCoro::Task<ApiResult>(QList<qint64> ids)> remove;

    // The form: the kind of name after its field, and whether it stays open after an add, so that a
    // second Submit adds again (and the list is not read afresh) instead of closing.
    struct Form
    {
        MessageText suffix = nullptr; // none: "Label"
        bool staysOpenAfterAdd = false;
        // A blank name is refused with this warning and nothing is sent; none: any name goes, the
        // back-end decides.
        MessageText blankRefusal = nullptr;
    } form;
    int openingAge = CacheAge::Opening; // the cache age of the load 300 ms after the screen opens
};

// The bridges between a kind's own record and its calls, and the name record the screen lists.
namespace NameRows {

// The members a kind's record shares with the name record, copied from one to the other.
template<typename To, typename From>
To copied(const From &from)
{
    To out;
    out.id = from.id;
    out.name = from.name;
    out.createAt = from.createAt;
    out.uid = from.uid;
    return out;
}

template<typename R>
NameRecord of(const R &r)
{
    return copied<NameRecord>(r);
}

template<typename R>
R as(const NameRecord &n)
{
    return copied<R>(n);
}

template<typename R>
QCoro::Task<ApiPage<NameRecord>> page(QCoro::Task<ApiPage<R>> call)
{
    const ApiPage<R> got = co_await std::move(call);
    ApiPage<NameRecord> out;
    out.ok = got.ok;
    out.msg = got.msg;
    out.total = got.total;
    for (const R &r : got.list)
        out.list << of(r);
    co_return out;
}

} // namespace NameRows
