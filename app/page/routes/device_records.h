// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QVariant>

// What the device routes read about a device from the boxes `browser` and `android`.
namespace DeviceRecords {

// The platform target code of a browser device; 0 when the box holds no record of it.
qint64 browserTarget(qint64 deviceId);

// The device page of a platform target code; empty for codes without a page of their own.
QString browserPage(qint64 target);

// The stored record of a device in a list of one; an empty list when the box has no record of it.
QVariantList browserDevices(qint64 deviceId);
QVariantList androidDevices(qint64 deviceId);

} // namespace DeviceRecords
