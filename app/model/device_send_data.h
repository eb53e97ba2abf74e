// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "browser_send_data.h"
#include "record.h"

#include <QString>

// A command to the companion robot of an Android phone.
struct RobotSendData
{
    qint64 deviceId = 0;
    qint64 cmd = 0;
    QString node;
    QString data;

    MV_RECORD(RobotSendData, 0,
              MV_FIELD(deviceId, "device_id", -1),
              MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(node, "node", -1),
              MV_FIELD(data, "data", -1))
};
