// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One country of the back-end's list; the box `country` holds one per country, keyed by its id.
struct CountryModel : SelectModel
{
    qint64 id = 0;
    QString nameEn;
    QString nameCn;
    QString codeEn; // ISO two-letter code, also the name of the flag image
    qint64 code = 0; // international dial code
    qint64 timeDiff = 0;
    double longitude = 0.0;
    double latitude = 0.0;

    MV_RECORD(CountryModel, 32,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(nameEn, "name_en", 1, Record::BoxRequired),
              MV_FIELD(nameCn, "name_cn", 2, Record::BoxRequired),
              MV_FIELD(codeEn, "code_en", 3, Record::BoxRequired),
              MV_FIELD(code, "code", 4, Record::BoxRequired),
              MV_FIELD(timeDiff, "time_diff", 5, Record::BoxRequired),
              MV_FIELD(longitude, "longitude", 6),
              MV_FIELD(latitude, "latitude", 7))
};
