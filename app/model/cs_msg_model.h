// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// A client-channel message: a command and its data (often JSON text).
struct CsMsgModel
{
    qint64 id = 0;
    qint64 cmd = 0;
    QString data;

    MV_RECORD(CsMsgModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(data, "data", -1))
};
