// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

// Choosing the WhatsApp account the workspace shows.
namespace WsHostSync {

// Chooses the account (`current_host_ws_id`) and starts reading its contacts and its groups
// together through the shared synchronisations, answered from the response cache while the last
// answer is younger than a week; completes when both have ended. The account already chosen:
// nothing.
QCoro::Task<> changeHost(qint64 device);

} // namespace WsHostSync

// What an account's columns and panels ask of its device: a read of its contacts, its account or
// a group's members, queued as a device task.
namespace WsDeviceTasks {

// Queues a device task of the command (titled for the device's task list); answers the queued
// task's id.
QCoro::Task<ApiValue<qint64>> queue(qint64 device, QString command, QString title, QString config = QStringLiteral("{}"));

// The same for a tab's button: a refusal is told with the back-end's message, a queued task with
// "the task will be executed later" while the tab is on view. A tab closed before the answer
// comes is told nothing.
QCoro::Task<> queueFor(QPointer<QWidget> screen, qint64 device, QString command, QString title);

} // namespace WsDeviceTasks
