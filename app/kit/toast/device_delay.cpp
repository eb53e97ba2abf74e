// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_delay.h"

#include "service/launcher/browser_ext_device.h"
#include "toasts.h"
#include "util/store/boxes.h"

namespace DeviceOps {

// Looks the device up in the stored browsers and shows whatever text the refresh request returns
// as an info toast; an unknown id ends silently.
void measureDelay(qint64 device, QWidget *context)
{
    if (const auto d = Boxes::browsers().find(device))
        Tools::showInfoToast(BrowserExt::refreshDelay(*d), {.context = context});
}

} // namespace DeviceOps
