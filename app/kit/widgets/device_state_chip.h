// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QString>

// The device-state filter's chip of the device lists, the inboxes' device columns and the store:
// the stored filter word itself ("All", "Online" or "Disonline"), unchanged and the same in every
// language, on the colour of its state. The screens draw the chip in their own shape and take what
// it shows from here.
namespace DeviceStateChip {

struct Face
{
    QString text;
    QColor colour;
};

Face of(const QString &stored);

} // namespace DeviceStateChip
