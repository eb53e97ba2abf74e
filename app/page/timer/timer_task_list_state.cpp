// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_task_list_state.h"

#include "api/bus_api_batch.h"
#include "api/task_api.h"

TimerTaskListState::TimerTaskListState(QString command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
{
}

TimerTaskListState::~TimerTaskListState() = default;

QString TimerTaskListState::kindName() const
{
    return m_kind ? m_kind->name.trimmed() : QString();
}

QCoro::Task<std::optional<QList<TimerTaskModel>>> TimerTaskListState::load(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const int ticket = ++m_loads;
    const QString command = m_command;
    ApiValue<QList<TimerTaskModel>> answer = co_await BusApi::apiTimeMessageGroups(command, cacheAge);
    if (alive.expired() || ticket != m_loads || !answer.ok)
        co_return std::nullopt;
    co_return std::move(answer.value);
}

QCoro::Task<bool> TimerTaskListState::loadKind()
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    const ApiValue<TaskModel> answer = co_await TaskApi::apiTaskDetail(command, 3600);
    if (alive.expired() || !answer.ok)
        co_return false;
    m_kind = answer.value;
    co_return true;
}

QCoro::Task<ApiResult> TimerTaskListState::setRunning(qint64 jobId, bool start) const
{
    return start ? TaskApi::apiTimerTaskStart(jobId) : TaskApi::apiTimerTaskPause(jobId);
}

QCoro::Task<ApiResult> TimerTaskListState::recount(qint64 jobId) const
{
    const ApiValue<std::optional<TimerTaskModel>> answer = co_await TaskApi::apiTimerTaskFreshDetail(jobId);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> TimerTaskListState::remove(qint64 jobId) const
{
    return TaskApi::apiTimerTaskDel(jobId);
}

QCoro::Task<ApiValue<QStringList>> TimerTaskListState::shareLinks(qint64 jobId) const
{
    return BusApi::apiTimeTaskFbShareGroupList(jobId);
}
