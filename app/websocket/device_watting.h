// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

// The waiting-task counts of the devices, which the channel refreshes when the back-end says a
// device's queue changed.
namespace DeviceWatting {

// Stores under "browser_watting_<id>" the number of the device's waiting tasks; a failure stores
// nothing.
QCoro::Task<> browserWattingSync(qint64 deviceId, qint64 cTime);

} // namespace DeviceWatting
