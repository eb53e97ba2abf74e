// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/pick/picker_dialog.h"

// Sixty made-up devices for the gallery's picker, searched by name and model.
struct DemoDevice : SelectModel
{
    int id = 0;
    QString name;
    QString model;
    bool online = false;
};

namespace DemoDevices {

QList<DemoDevice> all();
// The picker over them: several may be chosen, at most five.
PickerSpec<DemoDevice> pickerSpec();

} // namespace DemoDevices
