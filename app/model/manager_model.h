// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// A computer of the account that runs this application as device manager; kept in the box
// `manager` under its id.
struct ManagerModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString uuid;
    bool isOnline = false;
    QString host;
    qint64 updatedAt = 0;

    MV_RECORD(ManagerModel, 64,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(uid, "uid", 1),
              MV_FIELD(uuid, "uuid", 2),
              MV_FIELD(isOnline, "is_online", 3),
              MV_FIELD(host, "host", 4),
              MV_FIELD(updatedAt, "updated_at", 5))
};
