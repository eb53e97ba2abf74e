// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// The launcher's bounds and sources of time and chance; tests shorten the waits and set the clock.
struct LauncherOptions
{
    // How long a launch waits for its helper to answer before it gives up and stops what it started.
    std::chrono::milliseconds readyTimeout{60000};
    // How long a launch waits for a new proxy core to answer before the location request that goes
    // through it.
    std::chrono::milliseconds proxyReadyTimeout{10000};
    std::chrono::milliseconds pollInterval{100};
    // Stop and state requests to a helper or core.
    std::chrono::milliseconds controlTimeout{3000};
    std::chrono::milliseconds screenshotTimeout{3000};
    std::chrono::milliseconds commandTimeout{20000};
    // A profile whose browser does not answer keeps its core this long after its launch.
    qint64 startGraceMs = 25000;
    std::function<qint64()> nowMs;               // ms since the epoch
    std::function<quint32(quint32)> randomBelow; // a number from 0 to n - 1
};

namespace Launcher {

const LauncherOptions &options();
// Missing sources fall back to the system clock and the secure generator.
void setOptions(LauncherOptions options);

} // namespace Launcher
