// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "pending_task_state.h"

#include "api/task_api.h"

#include <QPointer>

PendingTask::PendingTask(qint64 device, QString command, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_command(std::move(command))
{
    m_timer.setInterval(CheckMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    m_timer.start();
    QTimer::singleShot(50, this, [this] { check(); });
}

QCoro::Task<> PendingTask::check()
{
    const QPointer<PendingTask> self(this);
    const quint64 asked = ++m_asked;
    const qint64 id = co_await TaskApi::apiDezeTaskWattingOver(m_device, m_command);
    // The answer to an earlier check that comes after a later one's is out of date.
    if (!self || asked < m_answered)
        co_return;
    m_answered = asked;
    if (id == m_id)
        co_return;
    m_id = id;
    Q_EMIT changed();
}

QCoro::Task<ApiResult> PendingTask::stop() const
{
    return TaskApi::apiDezeTaskStop(m_id);
}
