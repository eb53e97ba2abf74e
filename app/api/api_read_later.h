// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_read.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

// Reading a long list off the window's thread: the company's whole device lists hold thousands of
// records, and turning their JSON into records would hold the window for longer than a frame.
namespace Api {

// Lists up to this many rows are read where the answer arrived, as readPage reads them.
inline constexpr qsizetype RowsReadInPlace = 500;

namespace Detail {
template<class V>
struct WorkerRead
{
    V value;
    QStringList leftOut;
    std::exception_ptr error;
};

// read(data, &leftOut) run on a worker; what it left out is logged here, on the caller's thread.
template<class V, class Read>
QCoro::Task<WorkerRead<V>> readOnWorker(QJsonValue data, Read read)
{
    WorkerRead<V> done = co_await QtConcurrent::run([data, read] {
        WorkerRead<V> r;
        try {
            r.value = read(data, &r.leftOut);
        } catch (...) {
            r.error = std::current_exception();
        }
        return r;
    });
    for (const QString &line : std::as_const(done.leftOut))
        logger().warning(line);
    co_return done;
}

// The message of what a worker's read threw.
inline QString failureOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return unreadable(e);
    }
}
} // namespace Detail

// readPage, with the rows of a long list read on a worker; what it leaves out is logged here.
template<Record::IsRecord T>
QCoro::Task<ApiPage<T>> readPageLater(Reply reply)
{
    if (!reply.ok())
        co_return readPage<T>(reply);
    const QJsonValue data = reply.answer().resp.data;
    if (data.toObject().value(QStringLiteral("list")).toArray().size() <= RowsReadInPlace)
        co_return readPage<T>(reply);
    auto read = co_await Detail::readOnWorker<ApiPage<T>>(
        data, [](const QJsonValue &d, QStringList *leftOut) { return readPageData<T>(d, leftOut); });
    if (read.error)
        co_return ApiPage<T>{false, Detail::failureOf(read.error), 0, {}};
    read.value.msg = reply.answer().resp.msg;
    read.value.fromCache = reply.answer().fromCache();
    co_return std::move(read.value);
}

// readValue of a list of records, the rows of a long list read on a worker (a WhatsApp
// device's address book holds tens of thousands); what it leaves out is logged here.
template<Record::IsRecord T>
QCoro::Task<ApiValue<QList<T>>> readListLater(Reply reply)
{
    if (!reply.ok())
        co_return readValue(reply, records<T>);
    const QJsonValue data = reply.answer().resp.data;
    if (!data.isArray() || data.toArray().size() <= RowsReadInPlace)
        co_return readValue(reply, records<T>);
    auto read = co_await Detail::readOnWorker<QList<T>>(
        data, [](const QJsonValue &d, QStringList *leftOut) { return readRecords<T>(d, leftOut); });
    if (read.error)
        co_return ApiValue<QList<T>>{false, Detail::failureOf(read.error), {}};
    co_return ApiValue<QList<T>>{true, reply.answer().resp.msg, std::move(read.value)};
}

} // namespace Api
