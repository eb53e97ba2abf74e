// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The five calls every collection kind has, taken once with the kind code as an argument, and the
// reader of the kind's rows. A collected row stays the back-end's JSON object; its schema says
// which members it must carry and of which type, and in which order it is written back.
namespace CollectApi {

inline constexpr qint64 ListPageSize = 50;
inline constexpr qint64 ExportPageSize = 5000;
inline constexpr qint64 ExportCacheAge = 30;
inline constexpr qint64 LastExportPage = 4999;

enum class FieldType {
    Int,  // any JSON number, kept as its integral part
    Text, // a JSON string
    Bool, // a JSON boolean
};

// One member of a collected row. An optional member that is missing or null reads as 0, "" or
// false; present, it must still be of its type.
struct Field
{
    const char *key;
    FieldType type = FieldType::Text;
    bool required = true;
};

// The members of a row in the order the writer gives them.
using Schema = QList<Field>;

// The row read under the schema: every member present with its type (numbers truncated towards
// zero), or nothing, with the reason in `error`.
std::optional<QJsonObject> readRow(const Schema &schema, const QJsonObject &json, QString *error = nullptr);
// The row as compact JSON text with the schema's members in the schema's order.
QByteArray writeRow(const Schema &schema, const QJsonObject &row);

// One collected row as the list screens hold it: the back-end's object and the tick.
struct CollectRow : SelectModel
{
    QJsonObject json;

    qint64 id() const { return json.value(QStringLiteral("id")).toInteger(); }
    QString text(const char *key) const { return json.value(QLatin1String(key)).toString(); }
    qint64 integer(const char *key) const { return json.value(QLatin1String(key)).toInteger(); }
    bool operator==(const CollectRow &other) const { return json == other.json; }
};

// The preset answer: the kind's queue group and queue task on the device, the task kind and the
// log lines in the order received.
struct Preset
{
    bool ok = false;
    QString msg;
    std::optional<CompanyQueueGroupModel> queue;
    std::optional<CompanyQueueTaskModel> task;
    std::optional<TaskModel> origin;
    QList<TaskLogModel> logs;
};

// The preset answer of a path (a job that is no collection kind has its own).
QCoro::Task<Preset> presetAt(QString where, qint64 cacheAge);
// A kind whose preset, list and export paths say after the device id whether the device is a
// phone ("true") or a browser device ("false") passes `deviceType`; the other kinds pass none.
// GET /task/preset/query/<kind>/<device id>[/<device type>].
QCoro::Task<Preset> preset(QString kind, qint64 deviceId, qint64 cacheAge,
                           std::optional<bool> deviceType = std::nullopt);
// GET /task/query/<kind>/<device id>[/<device type>]/<page>/50. One row that does not read fails
// the page.
QCoro::Task<ApiPage<CollectRow>> query(QString kind, Schema schema, qint64 deviceId, qint64 page, qint64 cacheAge,
                                       std::optional<bool> deviceType = std::nullopt);
// GET /task/export/query/<kind>/<device id>[/<device type>]/<start>/<end>/<page>/<num>, answered
// from the cache for 30 s.
QCoro::Task<ApiPage<CollectRow>> exportQuery(QString kind, Schema schema, qint64 deviceId, qint64 start, qint64 end,
                                             qint64 page, qint64 num = ExportPageSize,
                                             std::optional<bool> deviceType = std::nullopt);
// POST /task/export/del/<kind>/<ids joined by ",">.
QCoro::Task<ApiResult> exportDel(QString kind, QList<qint64> rowIds);
// POST /task/export/delall/<kind>/<device id>.
QCoro::Task<ApiResult> exportDelAll(QString kind, qint64 deviceId);

} // namespace CollectApi

namespace TaskApi {

// The company's standing direct-sending job of WhatsApp messages, in the preset's shape:
// GET /task/preset/send/message.
QCoro::Task<CollectApi::Preset> apiPresetSendMessage(qint64 cacheAge);

} // namespace TaskApi
