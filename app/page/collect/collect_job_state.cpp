// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_job_state.h"

#include "api/task_api.h"

#include <algorithm>
#include <utility>

CollectJobState::CollectJobState(const Collect::CollectKind &kind, qint64 deviceId, bool forPhone, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_id(deviceId)
    , m_forPhone(forPhone)
{
}

CollectJobState::~CollectJobState() = default;

bool CollectJobState::running() const
{
    return m_queue && (m_queue->statue == 1 || (m_queue->statue == 0 && m_queue->wattingNum != 0));
}

QCoro::Task<CollectJobState::Load> CollectJobState::load(qint64 cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const qint64 sequence = ++m_sequence;
    const QString code = m_kind.code;
    const std::optional<bool> type = Collect::deviceType(m_kind, m_forPhone);
    CollectApi::Preset answer;
    if (m_kind.presetCall)
        answer = co_await m_kind.presetCall(cacheAge);
    else
        answer = co_await CollectApi::preset(code, m_id, cacheAge, type);
    if (alive.expired())
        co_return Load{Load::Stale, {}, false};
    if (!answer.ok) {
        // Once per outage, not at every poll.
        const bool first = !m_failing;
        m_failing = true;
        co_return Load{Load::Failed, answer.msg, first};
    }
    m_failing = false;
    if (sequence < m_applied)
        co_return Load{Load::Stale, {}, false};
    m_applied = sequence;
    m_queue = answer.queue;
    m_task = answer.task;
    m_origin = answer.origin;
    m_logs = answer.logs;
    std::reverse(m_logs.begin(), m_logs.end());
    co_return Load{};
}

QCoro::Task<ApiResult> CollectJobState::setRunning(bool run)
{
    if (!m_queue)
        co_return ApiResult{false, {}};
    const bool phone = m_kind.isAndroid || m_forPhone;
    co_return co_await TaskApi::apiQueueStaueChange(m_queue->id, run ? 1 : 0, m_id, phone);
}

qint64 CollectJobState::noteEdit(const QString &config)
{
    m_pendingConfig = config;
    return ++m_edits;
}

std::optional<CompanyQueueTaskModel> CollectJobState::takeEdit()
{
    if (!m_task || !m_pendingConfig)
        return std::nullopt;
    const QString config = *std::exchange(m_pendingConfig, std::nullopt);
    if (config == m_task->config)
        return std::nullopt;
    m_task->config = config;
    return m_task;
}

QCoro::Task<ApiResult> CollectJobState::save(CompanyQueueTaskModel task)
{
    co_return co_await TaskApi::apiQueueTaskMod(std::move(task));
}

QCoro::Task<ApiResult> CollectJobState::removeRows(QString code, QList<qint64> ids)
{
    co_return co_await CollectApi::exportDel(std::move(code), std::move(ids));
}

QCoro::Task<ApiResult> CollectJobState::clearRows(QString code, qint64 deviceId)
{
    co_return co_await CollectApi::exportDelAll(std::move(code), deviceId);
}
