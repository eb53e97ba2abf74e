// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// A contact category of the company: a named, coloured tag the contacts carry by id. Kept in the
// box `contactCategory` under its id, replaced as a whole by the category synchronisation.
struct ContactGroupModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    qint64 createAt = 0;
    QString color; // "#RRGGBB" or "AARRGGBB" (an optional "#" first); empty: indigo

    MV_RECORD(ContactGroupModel, 35,
              MV_FIELD(id, "id", 0, Record::Strict | Record::BoxRequired),
              MV_FIELD(uid, "uid", 1, Record::Strict | Record::BoxRequired),
              MV_FIELD(name, "name", 3, Record::Strict | Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 8, Record::Strict | Record::BoxRequired),
              MV_FIELD(color, "color", 9, Record::Strict))
};
