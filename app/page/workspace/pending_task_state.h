// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

// An unfinished device task of one command (`WS_ABOUT`, `WS_PROFILE_PHOTO`) that a profile page
// waits for: checked 50 ms after the page opens and then every 10 s; a failed check counts as
// none, and an answer that comes after a later check's is dropped. Cancelling stops the task on
// the back-end and checks again.
class PendingTask : public QObject
{
    Q_OBJECT
public:
    static constexpr int CheckMs = 10000;

    PendingTask(qint64 device, QString command, QObject *parent);

    qint64 id() const { return m_id; }
    QCoro::Task<> check();
    // Stops the pending task on the back-end; answers its answer whatever became of the object.
    QCoro::Task<ApiResult> stop() const;

Q_SIGNALS:
    void changed();

private:
    qint64 m_device;
    QString m_command;
    qint64 m_id = 0;
    quint64 m_asked = 0;    // checks started
    quint64 m_answered = 0; // the latest check whose answer was taken
    QTimer m_timer;
};
