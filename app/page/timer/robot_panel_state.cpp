// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot_panel_state.h"

#include "api/task_api.h"
#include "model/topic.h"
#include "service/launcher/browser_targets.h"

RobotPanelState::RobotPanelState(QString command, qint64 deviceKind, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
    , m_deviceKind(deviceKind == 2 ? 2 : 1)
    , m_platform(BrowserExt::cmdToTarget(m_command))
{
}

RobotPanelState::~RobotPanelState() = default;

bool RobotPanelState::setKindOn(qint64 kindId, bool on)
{
    if (on == m_on.contains(kindId))
        return false;
    if (on)
        m_on.insert(kindId);
    else
        m_on.remove(kindId);
    return true;
}

void RobotPanelState::setAllKinds(bool on)
{
    m_on.clear();
    if (on)
        for (const TaskModel &kind : std::as_const(m_kinds))
            m_on.insert(kind.id);
}

QString RobotPanelState::settingKey(qint64 kindId) const
{
    return m_deviceKind == 2 ? Topic::robotSetting(kindId) : Topic::robotAccountSetting(kindId);
}

QCoro::Task<bool> RobotPanelState::loadKinds()
{
    const std::weak_ptr<int> alive = m_alive;
    const qint64 platform = m_platform;
    const ApiPage<TaskModel> answer = co_await TaskApi::apiTaskListByTargetAndRobot(platform, 3600);
    if (alive.expired() || !answer.ok)
        co_return false;
    m_kinds = answer.list;
    m_on.clear();
    co_return true;
}

QCoro::Task<bool> RobotPanelState::loadJob(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const QString command = m_command;
    const ApiValue<std::optional<TimerTaskModel>> answer = co_await TaskApi::apiTimerTaskUniqueDetail(command, cacheAge);
    if (alive.expired() || !answer.ok || !answer.value)
        co_return false;
    m_job = answer.value;
    co_return true;
}

QCoro::Task<BusApi::BatchSubmission> RobotPanelState::submit(QList<CompanyQueueTaskModel> tasks)
{
    const std::weak_ptr<int> alive = m_alive;
    m_submitting = true;
    BusApi::BatchSubmission sent = co_await BusApi::apiBusSendBetchTask(std::move(tasks));
    if (!alive.expired())
        m_submitting = false;
    co_return sent;
}
