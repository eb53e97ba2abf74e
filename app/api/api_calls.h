// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_box.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "api_read_later.h"
#include "model/record_json_text.h"

#include <QCoro/QCoroTask>

#include <optional>

// The shapes most calls take, one line each in a call group: a GET whose `data` is a list of
// records, a GET whose `data` is a page of records, and a POST whose answer carries nothing but its
// message (also one that may answer late). A cache age (seconds) lets a young cached answer serve the GET. A list of more than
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

// A POST whose answer comes late on purpose (the back-end waits on a device or a provider): the
// whole answer may take `wait` instead of the usual time. The request carries the path and body.
inline QCoro::Task<ApiResult> postPlainSlow(Request request, std::chrono::milliseconds wait)
{
    request.method = "POST";
    request.receiveTimeout = wait;
    co_return plain(co_await ApiBox::instance().send(std::move(request)));
}

inline QCoro::Task<ApiResult> postPlainSlow(QString path, std::chrono::milliseconds wait,
                                            std::optional<QJsonValue> body = std::nullopt)
{
    Request request;
    request.path = std::move(path);
    request.body = std::move(body);
    return postPlainSlow(std::move(request), wait);
}

// A GET of <path>/<id> whose `data` is a list of records (what the back-end keeps of one device, one
// group), named by its path.
template<Record::IsRecord T>
struct GetListOf
{
    const char *path;

    QCoro::Task<ApiValue<QList<T>>> operator()(qint64 id, qint64 cacheAge) const
    {
        return getList<T>(Api::path(path, id), cacheAge);
    }
};

// An add or a change that posts one record as its JSON text, and a delete that posts {"ids": [...]},
// each named by its path: a call group declares such a call in one line, and every one of them
// goes out the same way.
template<Record::IsRecord T>
struct PostRecord
{
    const char *path;

    QCoro::Task<ApiResult> operator()(T record) const
    {
        return postPlain(QString::fromLatin1(path), Record::toJsonText(record));
    }
};

struct PostIds
{
    const char *path;

    QCoro::Task<ApiResult> operator()(QList<qint64> ids) const
    {
        return postPlain(QString::fromLatin1(path), idsBody(ids));
    }
};

} // namespace Api
