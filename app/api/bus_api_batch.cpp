// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_batch.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "generated/l10n.h"
#include "im_api.h"
#include "util/tbetch/task_json.h"

#include <QJsonDocument>

namespace BusApi {
namespace {

constexpr qint64 BrowserTarget = 2;
constexpr qint64 AndroidTarget = 1;

// The device tasks of a batch job: `config` comes as an object at times; it is kept as its JSON
// text (a null becomes the text "null").
ApiPage<CompanyQueueTaskModel> jobTasks(const QJsonValue &data)
{
    QJsonObject page = data.toObject();
    QJsonArray rows = page.value(QStringLiteral("list")).toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows.at(i).toObject();
        const QJsonValue config = row.value(QStringLiteral("config"));
        if (!config.isString() && !config.isUndefined()) {
            const QByteArray text =
                config.isObject()  ? QJsonDocument(config.toObject()).toJson(QJsonDocument::Compact)
                : config.isArray() ? QJsonDocument(config.toArray()).toJson(QJsonDocument::Compact)
                                   : QJsonDocument(QJsonArray{config}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
            row.insert(QStringLiteral("config"), QString::fromUtf8(text));
        }
        rows[i] = row;
    }
    if (data.isObject())
        page.insert(QStringLiteral("list"), rows);
    return Api::page<CompanyQueueTaskModel>(data.isObject() ? QJsonValue(page) : data);
}

} // namespace

QCoro::Task<ApiResult> apiTaskAllCloseAndLeave()
{
    return Api::postPlain(QStringLiteral("/bus/task_all_close_leave"));
}

QCoro::Task<ApiResult> apiMsgDuringAll(qint64 seconds)
{
    return Api::postPlain(Api::path("/bus/msg_during_all", seconds));
}

QCoro::Task<ApiResult> apiTaskAll(bool on)
{
    return Api::postPlain(Api::path("/bus/task_all", on));
}

QCoro::Task<ApiResult> apiMsgAll(bool on)
{
    return Api::postPlain(Api::path("/bus/msg_all", on));
}

QCoro::Task<ApiPage<BrowserRiskBlockModel>> apiBrowserRiskList(qint64 browserId, qint64 page, qint64 cTime)
{
    return Api::getPage<BrowserRiskBlockModel>(Api::path("/bus/browser_risk/list", browserId, page, 50), cTime);
}

QCoro::Task<ApiResult> apiBrowserRiskDel(QList<qint64> ids)
{
    return Api::postPlain(QStringLiteral("/bus/browser_risk/del"), Api::idsBody(ids));
}

QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiTimeTaskListFilter(qint64 jobId, qint64 page, qint64 cTime, qint64 status)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/common/time/task", jobId, status, page, 50), cTime);
    co_return Api::readPage<CompanyQueueTaskModel>(reply, jobTasks);
}

QCoro::Task<ApiValue<QList<TimerTaskModel>>> apiTimeMessageGroups(QString taskCommand, qint64 cTime)
{
    return Api::getList<TimerTaskModel>(Api::path("/common/time/message/groups", taskCommand), cTime);
}

QCoro::Task<ApiResult> apiTimeMessageRestart(qint64 jobId)
{
    return Api::postPlain(Api::path("/common/time/restart", jobId));
}

QCoro::Task<ApiValue<QStringList>> apiTimeTaskFbShareGroupList(qint64 jobId)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/common/time/fb_share_group", jobId));
    co_return Api::readValue(reply, [](const QJsonValue &data) {
        if (!data.isArray())
            throw Api::DataError(QStringLiteral("a list of group links expected"));
        QStringList links;
        for (const QJsonValue &item : data.toArray())
            links << item.toObject().value(QStringLiteral("link")).toString();
        return links;
    });
}

QCoro::Task<> apiBusTaskRunOn(QList<qint64> browsers, QList<qint64> phones)
{
    // A device whose switch could not be turned on still gets its tasks: the switch can be turned
    // on later, while tasks not submitted would be lost.
    if (!browsers.isEmpty())
        co_await ImApi::apiBrowserTaskRunMutiToggle(browsers);
    if (!phones.isEmpty())
        co_await ImApi::apiAndroidTaskRunMutiToggle(phones);
}

QCoro::Task<BatchSubmission> apiBusPostBetchTask(QList<CompanyQueueTaskModel> tasks, qint64 page)
{
    if (page < 1)
        co_return BatchSubmission{false, QStringLiteral("The chunk size must be at least 1."), 0};
    // An empty list still goes out once, as an empty chunk.
    qsizetype from = 0;
    do {
        const qsizetype to = std::min<qsizetype>(tasks.size(), from + page);
        // The chunk is written straight into bytes: a job of many thousands of tasks would otherwise
        // build a JSON value per task first.
        Api::Request request;
        request.method = "POST";
        request.path = QStringLiteral("/common/betch_task");
        request.jsonBytes = TaskJson::array(tasks, from, to);
        const Api::Reply reply = co_await ApiBox::instance().send(std::move(request));
        if (!reply.ok()) {
            // The chunks before this one stay on the back-end: say how many tasks they held, so the
            // caller neither reports success nor posts them a second time.
            co_return BatchSubmission{false, DerrExt::errMessage(reply.failure()), from};
        }
        from = to;
    } while (from < tasks.size());
    co_return BatchSubmission{true, S::success(), qint64(tasks.size())};
}

QCoro::Task<BatchSubmission> apiBusSendBetchTask(QList<CompanyQueueTaskModel> tasks, qint64 page)
{
    if (page < 1)
        co_return BatchSubmission{false, QStringLiteral("The chunk size must be at least 1."), 0};

    QList<qint64> browsers;
    QList<qint64> phones;
    for (const CompanyQueueTaskModel &task : tasks) {
        QList<qint64> *devices = task.target == BrowserTarget   ? &browsers
                                 : task.target == AndroidTarget ? &phones
                                                                : nullptr;
        if (devices && !devices->contains(task.deviceId))
            devices->append(task.deviceId);
    }
    co_await apiBusTaskRunOn(std::move(browsers), std::move(phones));
    co_return co_await apiBusPostBetchTask(std::move(tasks), page);
}

} // namespace BusApi
