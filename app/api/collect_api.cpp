// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_api.h"

#include "api_box.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "im_api.h"
#include "util/log/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <cmath>

namespace CollectApi {

namespace {

// The path up to the device, and the device type after it for the kinds that carry one.
QString collectDevicePath(const char *start, const QString &kind, qint64 deviceId, std::optional<bool> deviceType)
{
    return deviceType ? Api::path(start, kind, deviceId, *deviceType) : Api::path(start, kind, deviceId);
}

QList<CollectRow> collectRowsOf(const Schema &schema, const QJsonValue &list)
{
    if (!list.isArray())
        throw Api::DataError(QStringLiteral("a list of collected rows expected"));
    const QJsonArray array = list.toArray();
    QList<CollectRow> out;
    out.reserve(array.size());
    for (const QJsonValue &item : array) {
        QString error;
        std::optional<QJsonObject> row = item.isObject() ? readRow(schema, item.toObject(), &error) : std::nullopt;
        if (!row)
            throw Api::DataError(error.isEmpty() ? QStringLiteral("a collected row expected as an object") : error);
        CollectRow one;
        one.json = std::move(*row);
        out.append(std::move(one));
    }
    return out;
}

ApiPage<CollectRow> collectPageOf(const Schema &schema, const Api::Reply &reply)
{
    if (!reply.ok())
        return {false, DerrExt::errMessage(reply.failure()), 0, {}};
    try {
        const QJsonValue data = reply.answer().resp.data;
        const QJsonValue total = data.toObject().value(QStringLiteral("total"));
        if (!data.isObject() || !total.isDouble())
            throw Api::DataError(QStringLiteral("a page of collected rows expected"));
        // The rows are read first, then the count: a fraction there fails the page.
        QList<CollectRow> rows = collectRowsOf(schema, data.toObject().value(QStringLiteral("list")));
        return {true, reply.answer().resp.msg, Api::integer(total), std::move(rows)};
    } catch (const std::exception &e) {
        return {false, Api::unreadable(e), 0, {}};
    }
}

} // namespace

std::optional<QJsonObject> readRow(const Schema &schema, const QJsonObject &json, QString *error)
{
    QJsonObject out;
    for (const Field &field : schema) {
        const QString key = QLatin1String(field.key);
        const QJsonValue value = json.value(key);
        if (value.isUndefined() || value.isNull()) {
            if (field.required) {
                if (error)
                    *error = QStringLiteral("the row lacks \"%1\"").arg(key);
                return std::nullopt;
            }
            switch (field.type) {
            case FieldType::Int: out.insert(key, qint64(0)); break;
            case FieldType::Text: out.insert(key, QString()); break;
            case FieldType::Bool: out.insert(key, false); break;
            }
            continue;
        }
        const bool fits = (field.type == FieldType::Int && value.isDouble())
                          || (field.type == FieldType::Text && value.isString())
                          || (field.type == FieldType::Bool && value.isBool());
        if (!fits) {
            if (error)
                *error = QStringLiteral("the row's \"%1\" is of another type").arg(key);
            return std::nullopt;
        }
        if (field.type == FieldType::Int)
            out.insert(key, qint64(std::trunc(value.toDouble())));
        else
            out.insert(key, value);
    }
    return out;
}

QByteArray writeRow(const Schema &schema, const QJsonObject &row)
{
    // QJsonObject sorts its keys; the members are written one by one to keep the schema's order.
    QByteArray out = "{";
    bool first = true;
    for (const Field &field : schema) {
        const QString key = QLatin1String(field.key);
        if (!first)
            out += ',';
        first = false;
        out += QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        out += ':';
        out += QJsonDocument(QJsonArray{row.value(key)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    return out + '}';
}

QCoro::Task<Preset> presetAt(QString where, qint64 cacheAge)
{
    const Api::Reply reply = co_await ApiBox::instance().get(where, cacheAge);
    if (!reply.ok())
        co_return Preset{false, DerrExt::errMessage(reply.failure()), {}, {}, {}, {}};
    try {
        const QJsonObject data = reply.answer().resp.data.toObject();
        Preset out{true, reply.answer().resp.msg, {}, {}, {}, {}};
        out.queue = Api::record<CompanyQueueGroupModel>(data.value(QStringLiteral("queue")));
        out.task = Api::record<CompanyQueueTaskModel>(data.value(QStringLiteral("task")));
        out.origin = Api::record<TaskModel>(data.value(QStringLiteral("origin")));
        const QJsonValue logs = data.value(QStringLiteral("logs"));
        if (!logs.isUndefined() && !logs.isNull())
            out.logs = Api::records<TaskLogModel>(logs);
        co_return out;
    } catch (const std::exception &e) {
        co_return Preset{false, Api::unreadable(e), {}, {}, {}, {}};
    }
}

QCoro::Task<Preset> preset(QString kind, qint64 deviceId, qint64 cacheAge, std::optional<bool> deviceType)
{
    co_return co_await presetAt(collectDevicePath("/task/preset/query", kind, deviceId, deviceType), cacheAge);
}

QCoro::Task<ApiPage<CollectRow>> query(QString kind, Schema schema, qint64 deviceId, qint64 page, qint64 cacheAge,
                                       std::optional<bool> deviceType)
{
    const QString where = collectDevicePath("/task/query", kind, deviceId, deviceType) + Api::path("", page, ListPageSize);
    const Api::Reply reply = co_await ApiBox::instance().get(where, cacheAge);
    co_return collectPageOf(schema, reply);
}

QCoro::Task<ApiPage<CollectRow>> exportQuery(QString kind, Schema schema, qint64 deviceId, qint64 start, qint64 end,
                                             qint64 page, qint64 num, std::optional<bool> deviceType)
{
    const QString where = collectDevicePath("/task/export/query", kind, deviceId, deviceType)
        + Api::path("", start, end, page, num);
    const Api::Reply reply = co_await ApiBox::instance().get(where, ExportCacheAge);
    co_return collectPageOf(schema, reply);
}

QCoro::Task<ApiResult> exportDel(QString kind, QList<qint64> rowIds)
{
    co_return Api::plain(co_await ApiBox::instance().post(Api::path("/task/export/del", kind) + QLatin1Char('/')
                                                          + Api::idsJoined(rowIds)));
}

QCoro::Task<ApiResult> exportDelAll(QString kind, qint64 deviceId)
{
    co_return Api::plain(co_await ApiBox::instance().post(Api::path("/task/export/delall", kind, deviceId)));
}

} // namespace CollectApi

namespace TaskApi {

QCoro::Task<CollectApi::Preset> apiPresetSendMessage(qint64 cacheAge)
{
    co_return co_await CollectApi::presetAt(QStringLiteral("/task/preset/send/message"), cacheAge);
}

} // namespace TaskApi
