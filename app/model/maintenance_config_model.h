// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QJsonObject>

// The company's WhatsApp account-upkeep settings (per upkeep action a switch, an interval and a
// rate). The application shows and edits none of them itself, so the object travels as the
// back-end sent it: every key, known or not, comes back unchanged. A new record is empty.
struct MaintenanceConfigModel
{
    QJsonObject values;

    static constexpr auto wholeJson() { return &MaintenanceConfigModel::values; }
    MV_RECORD(MaintenanceConfigModel, 37, MV_FIELD(values, nullptr, 0))
};
