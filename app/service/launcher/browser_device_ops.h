// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "model/manager_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// Operations on one browser device that the device screens share.
namespace BrowserExt {

// A time-based (version 1) UUID in its 36-character text form.
QString timeUuid();
// A profile's uuid: the MD5 hex of "<time uuid>_<name>_<0..999999998>".
QString newProfileUuid(const QString &name);

// This computer's manager record for the signed-in user: the first record of box `manager` whose
// uuid is this computer's device id and whose uid is the user's id; none when signed out.
std::optional<ManagerModel> findManager();

// A launch profile as creation makes it, before the form's own values.
FBrowserModel newLocalProfile(const QString &uuid, const QString &name, qint64 target, const QString &host);
// A device record as creation sends it: every field at the new record's defaults but these.
BrowserModel newDeviceRecord(const FBrowserModel &profile, qint64 managerId);

// Creates, from the device record, the launch profile of a device hosted here (its manager is this
// computer's) that has none yet; otherwise nothing.
QCoro::Task<> syncFBrowser(BrowserModel device);

// Asks the device's robot to delete itself (not awaited), stops and removes its local profile,
// deletes it on the back-end and, on success, forgets it as the chosen device.
QCoro::Task<ApiResult> deleteDeviceNoTip(BrowserModel device);

// The task commands of the account synchronisations by platform; "" where there is none.
QString syncAccountCommand(qint64 target);
QString loginCommand(qint64 target);

// Queues one task on the device; success tells that it runs later ("The operation was successful,
// the task will be executed later"), a failure the back-end's message. An empty command answers
// (false, "This device type is not supported") and sends nothing.
QCoro::Task<ApiResult> queueDeviceTask(qint64 deviceId, QString command, QString config, QString title);

// Queue one synchronisation task on the device. A platform without the task answers
// (false, "This device type is not supported") and sends nothing.
QCoro::Task<ApiResult> syncAccount(BrowserModel device);
QCoro::Task<ApiResult> syncFBFriend(BrowserModel device);
QCoro::Task<ApiResult> syncFBGroup(BrowserModel device);
QCoro::Task<ApiResult> syncFBGroupChat(BrowserModel device);

} // namespace BrowserExt
