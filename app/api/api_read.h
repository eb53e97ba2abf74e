// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"
#include "api_result.h"
#include "derr_ext.h"
#include "model/record.h"
#include "util/log/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <stdexcept>

// Reading the payload of an envelope, following the call convention: a call succeeds when the
// exchange did, and reads its members from `data`. A payload of another shape than the call reads
// fails the call with a text saying so, rather than giving half-read members.
namespace Api {

class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

template<Record::IsRecord T>
T record(const QJsonValue &data)
{
    if (!data.isObject())
        throw DataError(QStringLiteral("%1 expected as an object").arg(QLatin1String(T::RecordName)));
    return Record::fromJson<T>(data.toObject());
}

// A row that is no readable record is logged (its place and the reason, never its content) and
// left out, so one bad row does not hide the rows after it. A list with rows of which none can be
// read is of another shape altogether: that fails the call. With leftOut the log lines are put
// there instead (a list read off the window's thread is logged back on it).
template<Record::IsRecord T>
QList<T> readRecords(const QJsonValue &data, QStringList *leftOut)
{
    if (!data.isArray())
        throw DataError(QStringLiteral("a list of %1 expected").arg(QLatin1String(T::RecordName)));
    QList<T> out;
    const QJsonArray array = data.toArray();
    out.reserve(array.size());
    QString lastReason;
    for (qsizetype i = 0; i < array.size(); ++i) {
        try {
            out.append(record<T>(array.at(i)));
        } catch (const std::exception &e) {
            lastReason = QString::fromUtf8(e.what());
            const QString line = QStringLiteral("a list of %1: row %2 of %3 left out (%4)")
                                     .arg(QLatin1String(T::RecordName))
                                     .arg(i)
                                     .arg(array.size())
                                     .arg(lastReason);
            if (leftOut)
                leftOut->append(line);
            else
                logger().warning(line);
        }
    }
    if (out.isEmpty() && !array.isEmpty())
        throw DataError(QStringLiteral("no row of the list can be read (%1)").arg(lastReason));
    return out;
}
template<Record::IsRecord T>
QList<T> records(const QJsonValue &data)
{
    return readRecords<T>(data, nullptr);
}

// A whole number; a fraction (12.5) is another shape, not its whole part or 0.
inline qint64 integer(const QJsonValue &data)
{
    if (!data.isDouble() || data.toDouble() != double(data.toInteger()))
        throw DataError(QStringLiteral("an integer expected"));
    return data.toInteger();
}

// A page object: `list` holds the rows and `total` the number of all rows.
template<Record::IsRecord T>
ApiPage<T> readPageData(const QJsonValue &data, QStringList *leftOut)
{
    const QJsonValue total = data.toObject().value(QStringLiteral("total"));
    if (!data.isObject() || !total.isDouble())
        throw DataError(QStringLiteral("a page of %1 expected").arg(QLatin1String(T::RecordName)));
    return {true, {}, integer(total), readRecords<T>(data.toObject().value(QStringLiteral("list")), leftOut)};
}
template<Record::IsRecord T>
ApiPage<T> page(const QJsonValue &data)
{
    return readPageData<T>(data, nullptr);
}

inline QString text(const QJsonValue &data)
{
    if (!data.isString())
        throw DataError(QStringLiteral("a text expected"));
    return data.toString();
}

// `data` that holds JSON as a text, decoded.
inline QJsonDocument textJson(const QJsonValue &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text(data).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw DataError(QStringLiteral("the text holds no JSON (%1)").arg(error.errorString()));
    return doc;
}

// unreadable(e), the failure text of an answer of another shape than the call reads, is declared
// in derr_ext.h with the other failure texts.

// The result record of a reply whose payload read gives the call's one member: the reply's own
// failure, or the read member with the envelope's message, or a failure naming what could not be
// read.
template<typename Read>
auto readValue(const Reply &reply, Read read) -> ApiValue<decltype(read(reply.answer().resp.data))>
{
    using T = decltype(read(reply.answer().resp.data));
    if (!reply.ok())
        return {false, DerrExt::errMessage(reply.failure()), T{}};
    try {
        return {true, reply.answer().resp.msg, read(reply.answer().resp.data)};
    } catch (const std::exception &e) {
        return {false, unreadable(e), T{}};
    }
}

inline ApiResult plain(const Reply &reply)
{
    if (!reply.ok())
        return {false, DerrExt::errMessage(reply.failure())};
    return {true, reply.answer().resp.msg};
}

// The page of a reply, read from its payload by `read` (a payload that needs a step before its
// rows are records): the reply's own failure, or the page with the envelope's message, or a
// failure naming what could not be read.
template<Record::IsRecord T, typename Read>
ApiPage<T> readPage(const Reply &reply, Read read)
{
    if (!reply.ok())
        return {false, DerrExt::errMessage(reply.failure()), 0, {}};
    try {
        ApiPage<T> out = read(reply.answer().resp.data);
        out.msg = reply.answer().resp.msg;
        out.fromCache = reply.answer().fromCache();
        return out;
    } catch (const std::exception &e) {
        return {false, unreadable(e), 0, {}};
    }
}

template<Record::IsRecord T>
ApiPage<T> readPage(const Reply &reply)
{
    return readPage<T>(reply, page<T>);
}

} // namespace Api
