// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "name_record.h"

#include <QString>

// A tag (category) of the resource library's files, mirrored in the box `ftag` under its id. A tag
// without a name or an owner cannot be read.
struct FtagModel : NameRecord
{
    MV_RECORD(FtagModel, 149,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(name, "name", 1, Record::Required),
              MV_FIELD(createAt, "create_at", 2, Record::BoxRequired),
              MV_FIELD(uid, "uid", 3, Record::Required))
};
