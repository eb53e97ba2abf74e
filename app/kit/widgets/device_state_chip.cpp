// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_state_chip.h"

#include "util/text/tools_text.h"

namespace DeviceStateChip {

Face of(const QString &stored)
{
    return {stored, QColor::fromRgba(Tools::getOnlineColor(stored))};
}

} // namespace DeviceStateChip
