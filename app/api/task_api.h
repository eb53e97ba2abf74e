// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/queue_task_model.h"

#include <optional>

#include <QCoro/QCoroTask>

// Calls of the company's device task queues.
namespace TaskApi {

// Deletes every waiting queue task of the company.
QCoro::Task<ApiResult> apiDelAllWattingTask();
// Queues one task of the command on every browser device of the platform target.
QCoro::Task<ApiResult> apiDezeTaskQuickAddAllBrowser(qint64 target, QString command, QString title);

// Asks the back-end to recount a batch job after its queue tasks were posted; answers the job.
QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskFreshDetail(qint64 jobId);

} // namespace TaskApi
