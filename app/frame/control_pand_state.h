// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

class QWidget;

// What the quick control panel does: the company-wide switches, the bulk actions and the jobs on
// every browser device, each under the loading overlay. It tells the panel what to show through
// its signals; it keeps nothing between actions.
class ControlPandState : public QObject
{
    Q_OBJECT
public:
    using Operation = std::function<QCoro::Task<ApiResult>()>;

    // A job's own report: the contact, friend and friend-request jobs tell "the task will be
    // executed later" on success.
    enum class JobReport {
        Plain,
        TaskQueued
    };

    // The device lists a switch refreshes once it succeeded (answers up to 3 s old may serve).
    enum class Refresh {
        None,
        Browsers,
        BrowsersAndPhones
    };

    explicit ControlPandState(QWidget *context, QObject *parent = nullptr);

    // A switch or bulk action. On success the device lists are refreshed under the overlay and the
    // panel is asked to close; on failure the message is reported and the panel stays.
    QCoro::Task<> runSwitch(Operation operation, Refresh refresh);
    // A job. "Success" is reported only when the job was accepted; a failure reports its message.
    QCoro::Task<> runJob(Operation operation, JobReport report);

    // The reading intervals offered, in seconds.
    static const QList<qint64> &intervals();

Q_SIGNALS:
    void succeeded(const QString &message);
    void failed(const QString &message);
    void closeRequested();

private:
    QWidget *m_context;
};
