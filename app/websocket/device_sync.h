// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

namespace Tools {

// The one-time forced synchronisation of this computer's devices, run by the client channel once it
// has connected; guarded by deviceUUIDRandom (set before the steps, so a failure in them does not
// repeat the run): the manager channel reconnected, the manager list refilled, the devices hosted
// here reported (updateAllBrowserManager), then each device of `BrowserIds` in the box brought in
// step with its local profile, one after the other.
QCoro::Task<> forceRandomDevice();

// The same steps without the guard, run each time the operator asks the device manager to restore
// the browsers of this computer.
QCoro::Task<> forceRestoreBrowsers();

} // namespace Tools
