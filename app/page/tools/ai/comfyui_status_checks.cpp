// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfyui_status_checks.h"

ComfyuiStatusChecks::ComfyuiStatusChecks(Check check)
    : m_state(std::make_shared<State>())
{
    m_state->check = std::move(check);
}

ComfyuiStatusChecks::~ComfyuiStatusChecks()
{
    m_state->closed = true;
    m_state->queued.clear();
}

QCoro::Task<> ComfyuiStatusChecks::ask(QString entry)
{
    // The state outlives this object while a check runs: the loop reads it after every answer.
    const std::shared_ptr<State> state = m_state;
    if (entry.isEmpty() || state->closed)
        co_return;
    if (!state->current.isEmpty()) {
        if (entry != state->current && !state->queued.contains(entry))
            state->queued.append(entry);
        co_return;
    }
    state->current = entry;
    while (true) {
        const Check check = state->check; // kept here while its task runs
        co_await check(state->current);
        if (state->closed || state->queued.isEmpty())
            break;
        state->current = state->queued.takeFirst();
    }
    state->current.clear();
}

QString ComfyuiStatusChecks::checking() const
{
    return m_state->current;
}

QStringList ComfyuiStatusChecks::queued() const
{
    return m_state->queued;
}
