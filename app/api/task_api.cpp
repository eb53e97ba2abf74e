// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_api.h"

#include "api/im_api.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "collect_api.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "util/log/logger.h"
#include "util/store/settings_key.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TaskApi {
namespace {

// The bodies that queue a task or change a queue group, written with their keys in a fixed order
// (a JSON object of the toolkit would sort them). A task queued on one device names it under
// `browser_id`; one queued on every device names the target under `target`.
constexpr char QueueOnOneKey[] = "browser_id";
constexpr char QueueOnAllKey[] = "target";

template<const char *TargetKey>
struct QueueTaskBody
{
    qint64 target = 0;
    QString taskName;
    QString config;
    QString title;
    bool allowSame = false;
    qint64 sgid = 0;
    qint64 next = 0;
    MV_RECORD(QueueTaskBody, 0, MV_FIELD(target, TargetKey, -1), MV_FIELD(taskName, "task_name", -1),
              MV_FIELD(config, "config", -1), MV_FIELD(title, "title", -1), MV_FIELD(allowSame, "allow_same", -1),
              MV_FIELD(sgid, "sgid", -1), MV_FIELD(next, "next", -1))
};
using QuickAddBody = QueueTaskBody<QueueOnOneKey>;
using QuickAddAllBody = QueueTaskBody<QueueOnAllKey>;

struct QueueStatueBody
{
    qint64 statue = 0;
    qint64 id = 0;
    MV_RECORD(QueueStatueBody, 0, MV_FIELD(statue, "statue", -1), MV_FIELD(id, "id", -1))
};

} // namespace

QCoro::Task<ApiPage<MessageHistoryModel>> apiMessageOutList(qint64 page, qint64 sec)
{
    return Api::getPage<MessageHistoryModel>(Api::path("/task/message/out", page, KindPageSize), sec);
}
namespace {

// The back-end may answer a task's `config` as an object (or another JSON value, null included);
// the record keeps it as its JSON text, as the batch-job task lists do.
QJsonValue withTextConfigs(const QJsonValue &data)
{
    QJsonObject page = data.toObject();
    QJsonArray list = page.value(QStringLiteral("list")).toArray();
    for (QJsonValueRef item : list) {
        QJsonObject task = item.toObject();
        const QJsonValue config = task.value(QStringLiteral("config"));
        if (!config.isString() && !config.isUndefined())
            task.insert(QStringLiteral("config"), QString::fromUtf8(Record::jsonText(config)));
        item = task;
    }
    if (page.contains(QStringLiteral("list")))
        page.insert(QStringLiteral("list"), list);
    return data.isObject() ? QJsonValue(page) : data;
}

QCoro::Task<ApiPage<CompanyQueueTaskModel>> queuePage(QString path)
{
    const Api::Reply reply = co_await ApiBox::instance().get(path, 0);
    co_return Api::readPage<CompanyQueueTaskModel>(
        reply, [](const QJsonValue &data) { return Api::page<CompanyQueueTaskModel>(withTextConfigs(data)); });
}

} // namespace

QCoro::Task<ApiResult> apiDelAllWattingTask()
{
    co_return co_await Api::postPlain(QStringLiteral("/task/delall/watting"));
}

QCoro::Task<ApiResult> apiDezeTaskQuickAddAllBrowser(qint64 target, QString command, QString title)
{
    QuickAddAllBody body;
    body.target = target;
    body.taskName = std::move(command);
    body.config = QStringLiteral("{}");
    body.title = std::move(title);
    co_return co_await Api::postPlain(QStringLiteral("/task/deze/browser_add_all"), Record::toJsonText(body));
}

QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskFreshDetail(qint64 jobId)
{
    // The call carries its cache age as the back-end's client gives it; the response cache only
    // ever answers GETs, so the refresh always reaches the back-end.
    Api::Request request;
    request.method = "POST";
    request.path = Api::path("/task/time_task/fresh", jobId);
    request.cTime = 8;
    const Api::Reply reply = co_await ApiBox::instance().send(std::move(request));
    co_return Api::readValue(
        reply, [](const QJsonValue &data) { return std::optional<TimerTaskModel>(Api::record<TimerTaskModel>(data)); });
}

QCoro::Task<ApiResult> apiQueueStaueChange(qint64 groupId, qint64 statue, qint64 deviceId, bool isAndroid)
{
    if (deviceId != 0) {
        ApiResult run;
        if (isAndroid)
            run = co_await ImApi::apiAndroidTaskRunToggle(deviceId, true);
        else
            run = co_await ImApi::apiBrowserTaskRunToggle(deviceId, true);
        if (!run.ok)
            logger().warning(QStringLiteral("task running of device %1 not switched on: %2").arg(deviceId).arg(run.msg));
    }
    co_return co_await Api::postPlain(QStringLiteral("/task/cq/change_statue"),
                                      Record::toJsonText(QueueStatueBody{statue, groupId}));
}

QCoro::Task<ApiResult> apiTimerTaskStart(qint64 jobId)
{
    return Api::postPlainSlow(Api::path("/task/time_task/start", jobId), std::chrono::seconds(360));
}

QCoro::Task<ApiResult> apiTimerTaskPause(qint64 jobId)
{
    co_return co_await Api::postPlain(Api::path("/task/time_task/pause", jobId));
}

QCoro::Task<ApiValue<qint64>> apiTimerTaskAdd(TimerTaskModel job)
{
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/task/time_task/add"), Record::toJsonText(job));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return Api::integer(data); });
}

QCoro::Task<ApiResult> apiTimerTaskDel(qint64 jobId)
{
    co_return co_await Api::postPlain(Api::path("/task/time_task/del", jobId));
}

QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskUniqueDetail(QString command, qint64 sec)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/task/time_task/single", command), sec);
    co_return Api::readValue(reply, [](const QJsonValue &data) {
        if (!data.isObject())
            return std::optional<TimerTaskModel>();
        logger().info(QStringLiteral("robot batch job: %1")
                          .arg(QString::fromUtf8(QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact))));
        return std::optional<TimerTaskModel>(Api::record<TimerTaskModel>(data));
    });
}

QCoro::Task<ApiPage<TaskModel>> apiTaskListByTargetAndRobot(qint64 target, qint64 sec)
{
    co_return Api::readPage<TaskModel>(co_await ApiBox::instance().get(Api::path("/task/list_robot", target), sec));
}

QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiDezeTaskFbProductPublishList(qint64 deviceId, qint64 sec)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/bus/fb_account_product/published/list", deviceId), sec);
    if (!reply.ok())
        co_return Api::readPage<CompanyQueueTaskModel>(reply);
    try {
        QJsonObject wrapped;
        wrapped.insert(QStringLiteral("list"), reply.answer().resp.data);
        const QList<CompanyQueueTaskModel> list =
            Api::records<CompanyQueueTaskModel>(withTextConfigs(wrapped).toObject().value(QStringLiteral("list")));
        QVariantList kept;
        for (const CompanyQueueTaskModel &task : list)
            kept.append(QVariant::fromValue(task));
        Settings::Key<QVariantList>(Topic::fbAccountProductsPublicsh(deviceId), QVariantList()).set(kept);
        co_return ApiPage<CompanyQueueTaskModel>{true, reply.answer().resp.msg, qint64(list.size()), list};
    } catch (const std::exception &e) {
        co_return ApiPage<CompanyQueueTaskModel>{false, Api::unreadable(e), 0, {}};
    }
}

QCoro::Task<ApiValue<TaskModel>> apiTaskDetail(QString command, qint64 sec)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/task/detail", command), sec);
    co_return Api::readValue(reply, [](const QJsonValue &data) { return Api::record<TaskModel>(data); });
}

QCoro::Task<ApiPage<TaskModel>> apiTaskListByTarget(qint64 target, qint64 page)
{
    co_return Api::readPage<TaskModel>(
        co_await ApiBox::instance().get(Api::path("/task/list", target, 1, page, KindPageSize)));
}

QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiBrowserDezeTaskList(qint64 deviceId, qint64 page)
{
    co_return co_await queuePage(Api::path("/task/browser_dmt/list", deviceId, page, QueuePageSize));
}

QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiDezeTaskList(qint64 phoneId, qint64 page)
{
    co_return co_await queuePage(Api::path("/task/dmt/list", phoneId, page, QueuePageSize));
}

QCoro::Task<ApiPage<TaskLogModel>> apiQueueTaskLogList(qint64 queueTaskId)
{
    co_return Api::readPage<TaskLogModel>(co_await ApiBox::instance().get(Api::path("/task/cqtl/list", queueTaskId)));
}

QCoro::Task<ApiResult> apiQueueTaskAdd(CompanyQueueTaskModel task)
{
    co_return co_await Api::postPlain(QStringLiteral("/task/cqt/add"), Record::toJsonText(task));
}

QCoro::Task<ApiResult> apiQueueTaskMod(CompanyQueueTaskModel task)
{
    // A task's settings can hold a login line, a 2FA secret or cookies: the log names the task only.
    logger().info(
        QStringLiteral("queue task change: id %1, %2, status %3").arg(task.id).arg(task.taskCmd).arg(task.status));
    co_return co_await Api::postPlain(QStringLiteral("/task/cqt/mod"), Record::toJsonText(task));
}

QCoro::Task<ApiResult> apiQueueTaskDel(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/task/cqt/delete"), Api::idsBody(ids));
}

QCoro::Task<ApiResult> apiDezeTaskStop(qint64 queueTaskId)
{
    co_return co_await Api::postPlain(Api::path("/task/stop", queueTaskId));
}

QCoro::Task<ApiResult> apiDezeTaskStopAll(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/task/stop_all"), Api::idArray(ids));
}

QCoro::Task<ApiResult> apiDezeTaskRestartAll(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/task/restart_all"), Api::idArray(ids));
}

QCoro::Task<ApiValue<qint64>> apiDezeTaskQuickAddBrowser(qint64 browserId, QString config, QString command,
                                                         QString title, qint64 next)
{
    QuickAddBody body;
    body.target = browserId;
    body.taskName = std::move(command);
    body.config = std::move(config);
    body.title = std::move(title);
    body.next = next;
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/task/deze/browser_add"), Record::toJsonText(body));
    co_return Api::readValue(reply, [](const QJsonValue &data) { return Api::integer(data); });
}

QCoro::Task<qint64> apiDezeTaskWattingOver(qint64 deviceId, QString command)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/task/noover", deviceId, command));
    const ApiValue<qint64> read = Api::readValue(reply, [](const QJsonValue &data) { return Api::integer(data); });
    co_return read.ok ? read.value : 0;
}

QCoro::Task<Api::Reply> exportQueryReply(QString kind, qint64 deviceId, qint64 start, qint64 end, qint64 page)
{
    co_return co_await ApiBox::instance().get(
        Api::path("/task/export/query", kind, deviceId, start, end, page, CollectApi::ExportPageSize),
        CollectApi::ExportCacheAge);
}

QCoro::Task<ApiResult> apiExportDel(QString kind, QList<qint64> rowIds)
{
    co_return co_await Api::postPlain(Api::path("/task/export/del", kind) + QLatin1Char('/') + Api::idsJoined(rowIds));
}

QCoro::Task<ApiResult> apiExportDelAll(QString kind, qint64 deviceId)
{
    co_return co_await Api::postPlain(Api::path("/task/export/delall", kind, deviceId));
}

} // namespace TaskApi
