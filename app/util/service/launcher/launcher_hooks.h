// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// What the browser launcher installs at start-up: the free-port search counts the ports its
// profiles record, and the start-up and five-minute jobs stop its profiles and dead proxy cores.
namespace Launcher {

void install();

} // namespace Launcher
