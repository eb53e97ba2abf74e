// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

class QWidget;

namespace DeviceOps {

// The delay chip of a browser device's card: asks the device's robot to measure its proxy delay
// again (the new figure comes back through the channel) and says so in a toast over `context`; a
// device without a proxy, or offline, is told instead. A device no longer stored does nothing.
void measureDelay(qint64 device, QWidget *context);

} // namespace DeviceOps
