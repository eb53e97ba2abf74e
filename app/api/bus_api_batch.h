// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/browser_risk_model.h"
#include "model/queue_task_model.h"

#include <QCoro/QCoroTask>
#include <QStringList>

namespace BusApi {

// All-device switches, risk log, batch submission and batch-job lists.
QCoro::Task<ApiResult> apiTaskAllCloseAndLeave();
QCoro::Task<ApiResult> apiMsgDuringAll(qint64 seconds);
QCoro::Task<ApiResult> apiTaskAll(bool on);
QCoro::Task<ApiResult> apiMsgAll(bool on);
QCoro::Task<ApiPage<BrowserRiskBlockModel>> apiBrowserRiskList(qint64 browserId, qint64 page, qint64 cTime);
QCoro::Task<ApiResult> apiBrowserRiskDel(QList<qint64> ids);
// status: a queue-task status, or -1 for all. Each row's `config` arrives as JSON text.
QCoro::Task<ApiPage<CompanyQueueTaskModel>> apiTimeTaskListFilter(qint64 jobId, qint64 page, qint64 cTime,
                                                                  qint64 status);
QCoro::Task<ApiValue<QList<TimerTaskModel>>> apiTimeMessageGroups(QString taskCommand, qint64 cTime);
QCoro::Task<ApiResult> apiTimeMessageRestart(qint64 jobId);
// The group links of a Facebook group-share batch job, in order.
QCoro::Task<ApiValue<QStringList>> apiTimeTaskFbShareGroupList(qint64 jobId);

// What a batch submission got through: `accepted` counts the tasks of the chunks the back-end took
// before one failed (all of them on success), so a caller can tell the operator, and never posts
// those again.
struct BatchSubmission
{
    bool ok = false;
    QString msg;
    qint64 accepted = 0;
};
// Switches task running on for the devices of the tasks (browsers first, then phones; a failed
// switch does not stop the submission), then posts the tasks in chunks of `page` (200; mail jobs
// pass 5), each after the previous one answered. An empty list is posted as one empty chunk. A
// chunk size below 1 is refused without a request.
QCoro::Task<BatchSubmission> apiBusSendBetchTask(QList<CompanyQueueTaskModel> tasks, qint64 page = 200);
// The two halves of it, for a job posted a piece at a time: the device switches (answers ignored),
// then each piece's posts, in chunks of `page`, with `accepted` counted within the piece.
QCoro::Task<> apiBusTaskRunOn(QList<qint64> browsers, QList<qint64> phones);
QCoro::Task<BatchSubmission> apiBusPostBetchTask(QList<CompanyQueueTaskModel> tasks, qint64 page = 200);

} // namespace BusApi
