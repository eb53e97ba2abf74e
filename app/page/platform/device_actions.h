// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

// What a device page does to its device beyond start and stop: account syncs, re-login, delete,
// the proxy delay, the browser window, the proxy record and a fresh read of the device. Each
// answers (ok, the text to show); the page shows it.
namespace DeviceActions {

// The account-sync task command of a platform target code; empty for platforms without one.
QString syncAccountCommand(qint64 target);
// Queues the account sync of the device's platform; (false, "This device type is not supported")
// for a platform without one.
QCoro::Task<ApiResult> syncAccount(BrowserModel device);
// A WhatsApp device syncs its account and its contacts: two tasks; a failure of either is told.
QCoro::Task<ApiResult> syncWhatsApp(qint64 deviceId);

// The automatic-login task command of a platform target code; empty where there is none.
QString reloginCommand(qint64 target);
// The stored login is cleared on the back-end, then a login task is queued with it. Stops, and
// says why, when the clean fails. Nothing is sent for a device without login data or command.
QCoro::Task<ApiResult> relogin(BrowserModel device);
// The task configuration of the automatic login: {"meta": <login>}.
QString reloginConfig(const QString &login);

// Asks the device to measure its proxy delay again (not awaited); the text to show either way.
QString refreshDelay(const BrowserModel &device);

// Tells the robot, forgets the local launch profile, deletes the device on the back-end; on
// success the device leaves the box `browser` and the device list's selection.
QCoro::Task<ApiResult> deleteDevice(BrowserModel device);

// Brings the browser window of a device hosted here to the front (through its helper).
QCoro::Task<ApiResult> setBrowserTop(BrowserModel device);

// The device's proxy from the company's proxy pool (cached 600 s); none without one or on failure.
QCoro::Task<std::optional<ProxyModel>> getProxy(BrowserModel device);

// Reads the device again from the back-end into the box `browser`, keeping the list index, and
// brings a local launch profile's proxy and pre-proxy in line with it.
QCoro::Task<ApiResult> browserChange(qint64 deviceId, qint64 cTime);

// The WhatsApp account's avatar in the user's file store; empty when the device has no avatar.
QString wsAvatarUrl(const BrowserModel &device);

// The computer that hosts the device, from the box `manager`; none when it names none.
struct Host
{
    QString name;
    bool online = false;
};
std::optional<Host> host(const BrowserModel &device);

} // namespace DeviceActions
