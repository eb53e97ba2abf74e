// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// A command to the robot of a browser device, passed on by the back-end: 1 re-measure the proxy
// delay, 2 delete the device, 202 re-read the account, 228 new profile photo, 231 upload a chat
// file, 232 / 233 refresh an avatar, 242 change the about text, 243 re-read the profile.
struct BrowserSendData
{
    qint64 deviceId = 0;
    qint64 cmd = 0;
    QString page = QStringLiteral("0");
    QString node;
    QString data;

    MV_RECORD(BrowserSendData, 0,
              MV_FIELD(deviceId, "device_id", -1),
              MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(page, "page", -1),
              MV_FIELD(node, "node", -1),
              MV_FIELD(data, "data", -1))
};
