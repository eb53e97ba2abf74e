// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The order of the workflow runner's status checks: one at a time, so a server that hangs does not
// pile up requests. Each check answers for the task it asked about. A check of another task asked
// while one waits runs after it (once, however often it is asked meanwhile); a check of the task
// whose check waits is left to that one.
class ComfyuiStatusChecks
{
public:
    using Check = std::function<QCoro::Task<>(QString entry)>;

    explicit ComfyuiStatusChecks(Check check);
    // The checks asked for and not started are dropped; the one under way finishes without a next.
    ~ComfyuiStatusChecks();
    ComfyuiStatusChecks(const ComfyuiStatusChecks &) = delete;
    ComfyuiStatusChecks &operator=(const ComfyuiStatusChecks &) = delete;

    // Checks the task `entry`. Completes when this call has run its check and those asked for
    // meanwhile, or at once when the check was left to the one under way.
    QCoro::Task<> ask(QString entry);

    // The task whose check waits for its answer, empty when none does.
    QString checking() const;
    // The tasks whose checks wait for their turn, in order.
    QStringList queued() const;

private:
    struct State
    {
        Check check;
        QString current;
        QStringList queued;
        bool closed = false;
    };
    std::shared_ptr<State> m_state;
};
