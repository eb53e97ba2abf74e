// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_result.h"
#include "model/adv_models.h"
#include "model/four_key_record.h"
#include "model/label_model.h"
#include "model/record_json_text.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

using AdvLabelModel = LabelModel;

// The calls of one kind of ad material, all under one path prefix ("/adv_text"): the own list,
// a sub-account's list, add, change and delete. A page holds up to 1000 records.
namespace AdvCalls {

inline constexpr qint64 PageSize = 1000;

template<Record::IsRecord T>
QCoro::Task<ApiPage<T>> list(QString prefix, qint64 page, qint64 sec)
{
    co_return co_await Api::getPage<T>(prefix + QStringLiteral("/list/%1/%2").arg(page).arg(PageSize), sec);
}

template<Record::IsRecord T>
QCoro::Task<ApiPage<T>> listProxy(QString prefix, qint64 subUid, qint64 page, qint64 sec)
{
    co_return co_await Api::getPage<T>(prefix + QStringLiteral("/list/%1/%2/%3").arg(subUid).arg(page).arg(PageSize),
                                       sec);
}

// The record's whole JSON; a label's is the four-key form of every label-like record.
template<Record::IsRecord T>
QByteArray body(const T &record)
{
    if constexpr (std::is_same_v<T, AdvLabelModel>)
        return FourKey::toJsonText(record);
    else
        return Record::toJsonText(record);
}

template<Record::IsRecord T>
QCoro::Task<ApiResult> add(QString prefix, T record)
{
    co_return co_await Api::postPlain(prefix + QStringLiteral("/add"), body(record));
}

template<Record::IsRecord T>
QCoro::Task<ApiResult> mod(QString prefix, T record)
{
    co_return co_await Api::postPlain(prefix + QStringLiteral("/mod"), body(record));
}

inline QCoro::Task<ApiResult> del(QString prefix, QList<qint64> ids)
{
    co_return co_await Api::postPlain(prefix + QStringLiteral("/delete"), Api::idsBody(ids));
}

} // namespace AdvCalls

// The campaign statistics.
namespace AdvChartApi {

// The signed-in account's rows of a date range (local midnights, Unix seconds): page 1, 1000 rows.
QCoro::Task<ApiPage<AdvChartModel>> apiAdvChartListDate(qint64 start, qint64 end, qint64 sec);
// A sub-account's rows, 50 a page.
QCoro::Task<ApiPage<AdvChartModel>> apiAdvChartListProxy(qint64 owner, qint64 page, qint64 sec);
QCoro::Task<ApiResult> apiAdvChartAdd(AdvChartModel row);
QCoro::Task<ApiResult> apiAdvChartDel(QList<qint64> ids);

inline constexpr qint64 ProxyPageSize = 50;

} // namespace AdvChartApi

// The ad labels' list calls (add and change are in label_api.h).
namespace AdvLabelApi {

QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelList(qint64 num = 1000, qint64 page = 1, qint64 sec = 2);
// A sub-account's labels; a stored answer up to 180 s old serves.
QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelListProxy(qint64 subUid);
QCoro::Task<ApiResult> apiAdvLabelDel(QList<qint64> ids);

} // namespace AdvLabelApi
