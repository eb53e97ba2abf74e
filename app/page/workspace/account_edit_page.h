// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "info_panel.h"

#include <QCoro/QCoroTask>
#include <QList>

class PendingTask;
class PendingView;
class QStackedWidget;

// The frame of an account's edit pages (about text, profile photo): the account's stored settings
// (box `wsConfig`, read again when a week old), Submit among the header's actions, and one card
// that shows the page's form, or, while a task of the page's command waits on the device, that
// task with the offer to cancel it.
class AccountEditPage : public InfoPanel
{
    Q_OBJECT
public:
    static constexpr int BodyWidth = 350; // the most the form takes
    QPushButton *submitButton() const { return m_submit; }
    QPushButton *cancelTaskButton() const;
    bool pendingShown() const;
    PendingTask *pending() const { return m_pending; }
    virtual QCoro::Task<> submit() = 0;
    // Submit's press: one run at a time.
    QCoro::Task<> submitOnce();

protected:
    // `leadingActions` header buttons come before Submit (in `m_leading`).
    AccountEditPage(qint64 device, const QString &number, const QString &command, int leadingActions,
                    QWidget *parent);

    // The form's column; the page's controls go into it.
    QVBoxLayout *form() const { return m_form; }
    // Connects the redraws and draws the page the first time: the last step of a page's constructor.
    void start();
    // Submit and the form while no task waits, else the waiting task.
    void showFormOrPending();
    // Sends the device command `cmd` with `data` to the page's device; a refusal is toasted over
    // the page while it is open. Answers whether the command went out.
    QCoro::Task<bool> sendToDevice(qint64 cmd, QString data);
    virtual void refresh() = 0;

    qint64 m_device;
    QString m_number;
    QList<QPushButton *> m_leading;
    PendingTask *m_pending;
    QPushButton *m_submit = nullptr;

private:
    QStackedWidget *m_stack;
    PendingView *m_pendingView;
    QVBoxLayout *m_form;
};
