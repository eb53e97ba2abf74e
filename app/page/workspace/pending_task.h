// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "pending_task_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;

// What a profile page shows while its change waits on the device: a history mark, "There is a
// pending task" and "Cancel Current Task".
class PendingView : public QWidget
{
    Q_OBJECT
public:
    PendingView(PendingTask *task, QWidget *parent);
    QPushButton *cancelButton() const { return m_cancel; }
    void retranslate();
    // Stops the pending task, toasts the back-end's answer over the view and, once stopped, checks
    // again.
    QCoro::Task<> cancel();

private:
    PendingTask *m_task;
    QLabel *m_text;
    QPushButton *m_cancel;
};
