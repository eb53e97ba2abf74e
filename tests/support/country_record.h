// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/country_model.h"

#include <QString>

namespace MvTest {

// A country as the country table lists it: its id, English name, two-letter code and centre.
inline CountryModel countryRecord(qint64 id, const QString &nameEn, const QString &codeEn, double latitude,
                                  double longitude)
{
    CountryModel country;
    country.id = id;
    country.nameEn = nameEn;
    country.codeEn = codeEn;
    country.latitude = latitude;
    country.longitude = longitude;
    return country;
}

} // namespace MvTest
