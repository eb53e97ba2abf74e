// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "betch_records.h"
#include "model/android_model.h"
#include "model/browser_model.h"

#include <QList>

namespace Betch {

// The devices as the builders read them: id and name, in the order given.
QList<Device> devicesOf(const QList<BrowserModel> &browsers);
QList<Device> devicesOf(const QList<AndroidModel> &phones);

} // namespace Betch
