// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// A command to the helper of a browser profile running here (live view: 94 pointer down, 95
// pointer move, 96 scroll); never stored.
struct BsMsgModel
{
    qint64 mid = 0; // the message id
    qint64 cmd = 0;
    QString page = QStringLiteral("0");
    QString node;
    QString data; // JSON text
    qint64 deviceId = 0;

    MV_RECORD(BsMsgModel, 0,
              MV_FIELD(mid, "mid", -1),
              MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(page, "page", -1),
              MV_FIELD(node, "node", -1),
              MV_FIELD(data, "data", -1),
              MV_FIELD(deviceId, "device_id", -1))
};
