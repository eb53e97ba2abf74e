// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// What a device screen does to one browser device beyond start, stop and delete: account and
// contact syncs, the automatic login, the proxy delay, the browser window, the proxy record and
// what the screens show of its account. Each answers (ok, the text to show); the screen shows it.
namespace BrowserExt {

// A WhatsApp device syncs its account and its contacts: two tasks; a failure of either is told.
QCoro::Task<ApiResult> syncWhatsApp(qint64 deviceId);
// Queues the contact sync of the device's platform (Facebook, Instagram, TikTok, X, VK);
// (false, "This device type is not supported") for the others, nothing sent.
QCoro::Task<ApiResult> syncContacts(BrowserModel device);
// Queues the recent-posts sync of a Facebook device.
QCoro::Task<ApiResult> syncFBPost(BrowserModel device);

// The task configuration of the automatic login: {"meta": <login>}.
QString loginConfig(const QString &login);
// Queues the automatic login of a device with the account's login line; (false, "not supported")
// for a platform without the task or a device without a login, nothing sent.
QCoro::Task<ApiResult> queueLogin(qint64 deviceId, qint64 target, QString login);
// With clean, the stored login is first cleared on the back-end, whatever it answers; then the
// login task is queued.
QCoro::Task<ApiResult> relogin(BrowserModel device, bool clean = true);

// Asks the device to measure its proxy delay again (not awaited); the text to show either way.
QString refreshDelay(const BrowserModel &device);

// Brings the browser window of a device hosted here to the front (through its helper).
QCoro::Task<ApiResult> setBrowserTop(BrowserModel device);

// The device's proxy from the company's proxy pool (cached 600 s); none without one or on failure.
QCoro::Task<std::optional<ProxyModel>> getProxy(BrowserModel device);

// The WhatsApp account's avatar in the user's file store; empty when the device has no avatar.
QString wsAvatarUrl(const BrowserModel &device);

// "English name/Chinese name" of the country (box `country`) whose calling code begins the
// device's account number, the longest code first; "" when none does.
QString getCountryText(const BrowserModel &device);

// The computer that hosts the device, from the box `manager`; none when it names none.
struct Host
{
    QString name;
    bool online = false;
};
std::optional<Host> managerHost(const BrowserModel &device);

} // namespace BrowserExt
