// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_robot_state.h"

#include "api/task_api.h"
#include "timer_job_rules.h"

#include <generated/l10n.h>

// Keeps the robot's job and the task kind's name, and makes new jobs through the task API. Each
// coroutine copies the command and takes a weak pointer to m_alive before it waits. The object is
// the sole owner of m_alive, so an expired pointer afterwards means that the object was destroyed
// and its members must not be touched.
TimerRobotState::TimerRobotState(QString command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
{
}

TimerRobotState::~TimerRobotState() = default;

QCoro::Task<bool> TimerRobotState::loadJob(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    const ApiValue<std::optional<TimerTaskModel>> answer =
        co_await TaskApi::apiTimerTaskUniqueDetail(command, cacheAge);
    if (alive.expired())
        co_return false;
    // A read that works but names no job keeps the earlier one and still answers true, so true
    // alone does not mean that job() has a value.
    if (answer.ok && answer.value)
        m_job = answer.value;
    co_return answer.ok;
}

QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> TimerRobotState::reread()
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    ApiValue<std::optional<TimerTaskModel>> answer = co_await TaskApi::apiTimerTaskUniqueDetail(command, 0);
    if (!alive.expired() && answer.ok && answer.value)
        m_job = answer.value;
    co_return answer;
}

TimerTaskAddState::TimerTaskAddState(QString command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
{
}

TimerTaskAddState::~TimerTaskAddState() = default;

QString TimerTaskAddState::title() const
{
    return TimerJobRules::withKindName(S::createBetch(), m_kindName);
}

QCoro::Task<bool> TimerTaskAddState::loadKind()
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(command, 3600);
    if (alive.expired() || !kind.ok)
        co_return false;
    m_kindName = kind.value.name;
    co_return true;
}

QCoro::Task<ApiValue<qint64>> TimerTaskAddState::save(QString name) const
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    // The kind is read here again because the job needs its id, while loadKind keeps only its
    // name. Saving therefore does not depend on loadKind having run.
    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(command, 3600);
    // A screen left while the kind was read makes no job.
    if (alive.expired())
        co_return ApiValue<qint64>{};
    // The message of the failed read is passed on with id 0, and no job is made.
    if (!kind.ok)
        co_return ApiValue<qint64>{false, kind.msg, 0};
    // Only the name and the task kind are set; the other fields keep the model's defaults.
    TimerTaskModel job;
    job.name = name;
    job.taskId = kind.value.id;
    co_return co_await TaskApi::apiTimerTaskAdd(job);
}
