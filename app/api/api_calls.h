// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_box.h"
#include "api_read.h"
#include "api_read_later.h"

#include <QCoro/QCoroTask>

#include <optional>

// The three shapes most calls take, one line each in a call group: a GET whose `data` is a list of
// records, a GET whose `data` is a page of records, and a POST whose answer carries nothing but its
// message. A cache age (seconds) lets a young cached answer serve the GET. A list of more than
// RowsReadInPlace rows becomes records on a worker.
namespace Api {

template<Record::IsRecord T>
QCoro::Task<ApiValue<QList<T>>> getList(QString path, std::optional<qint64> cacheAge = std::nullopt)
{
    co_return co_await readListLater<T>(co_await ApiBox::instance().get(std::move(path), cacheAge));
}

template<Record::IsRecord T>
QCoro::Task<ApiPage<T>> getPage(QString path, std::optional<qint64> cacheAge = std::nullopt)
{
    co_return readPage<T>(co_await ApiBox::instance().get(std::move(path), cacheAge));
}

inline QCoro::Task<ApiResult> postPlain(QString path, std::optional<QJsonValue> body = std::nullopt)
{
    co_return plain(co_await ApiBox::instance().post(std::move(path), std::move(body)));
}

// A record's body goes out with its keys in the declared order (Record::toJsonText).
inline QCoro::Task<ApiResult> postPlain(QString path, QByteArray jsonBody)
{
    co_return plain(co_await ApiBox::instance().post(std::move(path), std::move(jsonBody)));
}

} // namespace Api
