// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "router.h"

namespace Standin {

// The chat files the demo's devices hold and the back-end does not (a received picture not
// uploaded yet). Asked for one by its device name (commands 231 and 134), the device uploads it
// into the company's object store; false when the device holds no such file.
bool uploadDeviceMedia(RouteContext &c, qint64 deviceId, const QString &name);

} // namespace Standin
