// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

// The devices this computer hosts follow its manager record. On a first run the back-end makes
// that record only when the manager channel connects, and gives this computer its devices then:
// after the device list was read. So whenever this computer's manager record appears or changes
// id, the device list is read again (never from the answer cache), the devices now hosted here
// get their local profiles, and the back-end is told which ones this computer holds.
namespace HostedDevices {

// Follows box `manager` from now on (the store must be open).
void follow();

// One round of the above; a round asked for while one runs starts once it has ended.
QCoro::Task<> refresh();

} // namespace HostedDevices
