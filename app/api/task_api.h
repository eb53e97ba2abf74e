// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_box.h"
#include "api_read.h"
#include "api_result.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// Calls of the company's device task queues.
namespace TaskApi {

// Rows to a page of the device queues, and of the task log's pager (an export page is the
// collection export's, CollectApi::ExportPageSize).
inline constexpr qint64 QueuePageSize = 300;
inline constexpr qint64 LogPageSize = 50;
inline constexpr qint64 KindPageSize = 50;

// Deletes every waiting queue task of the company.
QCoro::Task<ApiResult> apiDelAllWattingTask();
// Queues one task of the command on every browser device of the platform target.
QCoro::Task<ApiResult> apiDezeTaskQuickAddAllBrowser(qint64 target, QString command, QString title);

// Asks the back-end to recount a batch job after its queue tasks were posted; answers the job.
QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskFreshDetail(qint64 jobId);
// Starts (1) or stops (0) a queue group. For a device other than 0 the device's task running is
// switched on first (a phone's when `isAndroid`); a failure of that step is only logged.
QCoro::Task<ApiResult> apiQueueStaueChange(qint64 groupId, qint64 statue, qint64 deviceId, bool isAndroid);
QCoro::Task<ApiResult> apiTimerTaskStart(qint64 jobId); // waits up to 360 s for the answer
QCoro::Task<ApiResult> apiTimerTaskPause(qint64 jobId);

// Batch jobs: creation (answers the new id), deletion with their pending queue tasks, and the one
// job behind a robot command (none when the back-end holds none).
QCoro::Task<ApiValue<qint64>> apiTimerTaskAdd(TimerTaskModel job);
QCoro::Task<ApiResult> apiTimerTaskDel(qint64 jobId);
QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskUniqueDetail(QString command, qint64 sec = 3600);
// The robot task kinds of a platform target code, from the cache while younger than `sec`.
QCoro::Task<ApiPage<TaskModel>> apiTaskListByTargetAndRobot(qint64 target, qint64 sec);
// The Marketplace publish tasks of a browser device; a success is kept under "fbProductsPublish:<id>".
QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiDezeTaskFbProductPublishList(qint64 deviceId, qint64 sec);

// The task kind of a command, from the response cache while younger than `sec`.
QCoro::Task<ApiValue<TaskModel>> apiTaskDetail(QString command, qint64 sec = 3600);
// The task kinds a device of the platform target can run (0: all), one page.
QCoro::Task<ApiPage<TaskModel>> apiTaskListByTarget(qint64 target, qint64 page);

// One page of a device's queue: a browser device or an Android phone.
QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiBrowserDezeTaskList(qint64 deviceId, qint64 page);
QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiDezeTaskList(qint64 phoneId, qint64 page);
// One page of 50 messages the company's WhatsApp batch jobs sent, newest first as the back-end
// orders them, from the cache while younger than `sec`.
QCoro::Task<ApiPage<MessageHistoryModel>> apiMessageOutList(qint64 page, qint64 sec);
// A queue task's log lines and their total, as the back-end answers them: the call names no page,
// never from the cache.
QCoro::Task<ApiPage<TaskLogModel>> apiQueueTaskLogList(qint64 queueTaskId);

QCoro::Task<ApiResult> apiQueueTaskAdd(CompanyQueueTaskModel task);
QCoro::Task<ApiResult> apiQueueTaskMod(CompanyQueueTaskModel task);
QCoro::Task<ApiResult> apiQueueTaskDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiDezeTaskStop(qint64 queueTaskId);
QCoro::Task<ApiResult> apiDezeTaskStopAll(QList<qint64> ids);
QCoro::Task<ApiResult> apiDezeTaskRestartAll(QList<qint64> ids);

// Queues one task on a browser device; answers the new queue task's id.
QCoro::Task<ApiValue<qint64>> apiDezeTaskQuickAddBrowser(qint64 browserId, QString config, QString command,
                                                         QString title, qint64 next = 0);
// The id of an unfinished queue task of the command on the device; 0 for none or on any failure.
QCoro::Task<qint64> apiDezeTaskWattingOver(qint64 deviceId, QString command);

// Collected rows of a collection kind ("linkedin_last", "google", ...) for export: one page of a
// device's rows created in [start, end], pages from 1, answered from the cache for 30 s.
QCoro::Task<Api::Reply> exportQueryReply(QString kind, qint64 deviceId, qint64 start, qint64 end, qint64 page);
template<Record::IsRecord Row>
QCoro::Task<ApiPage<Row>> apiExportQuery(QString kind, qint64 deviceId, qint64 start, qint64 end, qint64 page)
{
    co_return Api::readPage<Row>(co_await exportQueryReply(std::move(kind), deviceId, start, end, page));
}
// Every row of the range, page after page until an empty one. A page that fails ends the export
// with that failure and no rows, so a partial export never passes for a complete one.
template<Record::IsRecord Row>
QCoro::Task<ApiPage<Row>> exportAll(QString kind, qint64 deviceId, qint64 start, qint64 end)
{
    ApiPage<Row> all{true, {}, 0, {}};
    for (qint64 page = 1;; ++page) {
        ApiPage<Row> one = co_await apiExportQuery<Row>(kind, deviceId, start, end, page);
        if (!one.ok)
            co_return ApiPage<Row>{false, one.msg, 0, {}};
        if (one.list.isEmpty())
            break;
        all.total = one.total;
        all.list += one.list;
    }
    co_return all;
}
QCoro::Task<ApiResult> apiExportDel(QString kind, QList<qint64> rowIds);
QCoro::Task<ApiResult> apiExportDelAll(QString kind, qint64 deviceId);

} // namespace TaskApi
