// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "info_panel.h"

#include <QCoro/QCoroTask>

class PendingTask;
class PendingView;
class QLineEdit;
class QStackedWidget;

// The about-text page of an account: the text field filled from the stored settings, Submit sending
// it to the device (command 242, then 243 to read the account again). While a `WS_ABOUT` task
// waits on the device the page offers to cancel it instead. Text the operator typed is kept when
// the stored settings or the pending task change.
class WsChangeAbout : public InfoPanel
{
    Q_OBJECT
public:
    WsChangeAbout(qint64 device, const QString &number, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *cancelTaskButton() const;
    bool pendingShown() const;
    PendingTask *pending() const { return m_pending; }
    QCoro::Task<> submit();

private:
    void refresh();

    qint64 m_device;
    QString m_number;
    PendingTask *m_pending;
    QPushButton *m_submit;
    QStackedWidget *m_stack;
    QLineEdit *m_field;
    PendingView *m_pendingView;
    bool m_edited = false;
};
