// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_frame_state.h"

#include "api/task_api.h"

#include <QPointer>

BatchFrameState::BatchFrameState(QString command, QObject *parent)
    : QObject(parent)
    , m_command(std::move(command))
{
}

QCoro::Task<bool> BatchFrameState::loadKind()
{
    const QPointer<BatchFrameState> self(this);
    const QString command = m_command;
    const ApiValue<TaskModel> kind = co_await TaskApi::apiTaskDetail(command, 3600);
    if (!self || !kind.ok)
        co_return false; // nothing is shown; Submit asks for complete information
    m_kind = kind.value;
    Q_EMIT kindLoaded();
    co_return true;
}

QCoro::Task<bool> BatchFrameState::loadLeadCount(BatchLeads::Source source)
{
    const QPointer<BatchFrameState> self(this);
    const qint64 count = co_await BatchLeads::count(std::move(source));
    if (!self || count < 0)
        co_return false; // a failed count leaves 0 on the card
    m_leadCount = count;
    m_leadCountLoaded = true;
    Q_EMIT leadCountChanged();
    co_return true;
}
