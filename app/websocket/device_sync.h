// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace Tools {

// The one-time forced synchronisation of this computer's devices, guarded by deviceUUIDRandom (set
// before the steps, so a failure in them does not repeat the run): the manager channel reconnected,
// the manager list refilled, then the browser part the browser subsystem installs (its devices
// reported to the back-end and their local launch profiles made).
QCoro::Task<> forceRandomDevice();
void setBrowserDeviceSync(std::function<QCoro::Task<>()> sync);

} // namespace Tools
