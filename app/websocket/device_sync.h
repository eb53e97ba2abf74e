// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace Tools {

// The one-time forced synchronisation of this computer's devices, run by the client channel once it
// has connected; guarded by deviceUUIDRandom (set before the steps, so a failure in them does not
// repeat the run): the manager channel reconnected, the manager list refilled, then the browser
// devices hosted here reported and given their local profiles (the hook below).
QCoro::Task<> forceRandomDevice();

// The browser subsystem's part of a connection, installed at start-up (without it, skipped): the
// browser device list refreshed on every connection, and the devices hosted here reported and
// given their local profiles in the forced synchronisation.
struct BrowserDeviceSync
{
    std::function<QCoro::Task<>()> refreshList;
    std::function<QCoro::Task<>()> syncHosted;
};
void setBrowserDeviceSync(BrowserDeviceSync sync);
bool browserDeviceSyncInstalled();
// Refreshes the browser device list (answers up to 300 s old may come from the response cache).
QCoro::Task<> refreshBrowserDevices();

} // namespace Tools
