// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// What the browser launcher installs at start-up: the free-port search counts the ports its
// profiles record, the start-up and five-minute jobs stop its profiles and dead proxy cores, each
// connection of the client channel refreshes the device list, and the forced device
// synchronisation reports the devices hosted here and gives them local profiles; so does every
// change of this computer's manager record.
namespace Launcher {

void install();

} // namespace Launcher
