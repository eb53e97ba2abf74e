// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One WhatsApp number of the account's shunt link: the number with its country calling code, the
// greeting the visitor is offered and how many visitors the link gave it. A missing or null key
// reads as 0 or the empty greeting; a value of another kind (a number given as text) is not read.
struct WaLinkModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 count = 0;
    qint64 number = 0;      // without the calling code; leading zeros are not kept
    qint64 countryCode = 0; // without "+"
    QString greet;
    qint64 at = 0;

    MV_RECORD(WaLinkModel, 0,
              MV_FIELD(id, "id", -1, Record::Strict),
              MV_FIELD(uid, "uid", -1, Record::Strict),
              MV_FIELD(count, "count", -1, Record::Strict),
              MV_FIELD(number, "number", -1, Record::Strict),
              MV_FIELD(countryCode, "country_code", -1, Record::Strict),
              MV_FIELD(greet, "greet", -1, Record::Strict),
              MV_FIELD(at, "at", -1, Record::Strict))
};
