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

// readPage, with the rows of a long list read on a worker; what it leaves out is logged here.
template<Record::IsRecord T>
QCoro::Task<ApiPage<T>> readPageLater(Reply reply)
{
    if (!reply.ok())
        co_return readPage<T>(reply);
    const QJsonValue data = reply.answer().resp.data;
    if (data.toObject().value(QStringLiteral("list")).toArray().size() <= RowsReadInPlace)
        co_return readPage<T>(reply);
    struct Read
    {
        ApiPage<T> page;
        QStringList leftOut;
        std::exception_ptr error;
    };
    Read read = co_await QtConcurrent::run([data] {
        Read r;
        try {
            r.page = readPageData<T>(data, &r.leftOut);
        } catch (...) {
            r.error = std::current_exception();
        }
        return r;
    });
    for (const QString &line : std::as_const(read.leftOut))
        logger().warning(line);
    if (read.error) {
        try {
            std::rethrow_exception(read.error);
        } catch (const std::exception &e) {
            co_return ApiPage<T>{false, unreadable(e), 0, {}};
        }
    }
    read.page.msg = reply.answer().resp.msg;
    co_return std::move(read.page);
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
    struct Read
    {
        QList<T> rows;
        QStringList leftOut;
        std::exception_ptr error;
    };
    Read read = co_await QtConcurrent::run([data] {
        Read r;
        try {
            r.rows = readRecords<T>(data, &r.leftOut);
        } catch (...) {
            r.error = std::current_exception();
        }
        return r;
    });
    for (const QString &line : std::as_const(read.leftOut))
        logger().warning(line);
    if (read.error) {
        try {
            std::rethrow_exception(read.error);
        } catch (const std::exception &e) {
            co_return ApiValue<QList<T>>{false, unreadable(e), {}};
        }
    }
    co_return ApiValue<QList<T>>{true, reply.answer().resp.msg, std::move(read.rows)};
}

} // namespace Api
