// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>

#include <functional>

// The channels' way to the browser launcher, which sits above them: the device-list
// synchronisation and a device's local profile. The composition root installs the launcher's
// functions; until then the list answers "not available" and a profile is left alone.
namespace BrowserDevices {

struct Hooks
{
    std::function<QCoro::Task<ApiResult>(qint64 cacheSeconds)> syncAll; // the whole list into box `browser`
    std::function<QCoro::Task<>(BrowserModel device)> syncProfile;      // the device's local profile
};

void install(Hooks hooks);
bool installed();

QCoro::Task<ApiResult> syncAll(qint64 cacheSeconds);
QCoro::Task<> syncProfile(BrowserModel device);

} // namespace BrowserDevices
