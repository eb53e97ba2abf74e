// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QJsonValue>
#include <QString>

// The envelope of every back-end answer: the back-end's message, the payload, and the second at
// which the client stored it in its response cache (0 for an answer never stored).
struct RespData
{
    QString msg;
    QJsonValue data;
    qint64 time = 0;

    MV_RECORD(RespData, 23,
              MV_FIELD(msg, "msg", 0, Record::Required),
              MV_FIELD(data, "data", 1),
              MV_FIELD(time, "time", 2))
};
