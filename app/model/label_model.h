// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "name_record.h"

#include <QString>

// A device label of the company, mirrored in the box `label` under its id. A label without a name
// or an owner, or with a value of another kind (a number for the name, a text for a number), cannot
// be read; a stored one needs all four fields. The ad-material labels are read the same way.
struct LabelModel : NameRecord
{
    MV_RECORD(LabelModel, 143,
              MV_FIELD(id, "id", 0, Record::Strict | Record::BoxRequired),
              MV_FIELD(name, "name", 1, Record::Strict | Record::Required),
              MV_FIELD(createAt, "create_at", 2, Record::Strict | Record::BoxRequired),
              MV_FIELD(uid, "uid", 3, Record::Strict | Record::Required))
};
