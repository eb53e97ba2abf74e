// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_match.h"

#include "model/country_model.h"
#include "util/box/box.h"

#include <algorithm>

namespace Tools {

QString countryForNumber(const QString &number, QList<CountryCode> countries)
{
    // Largest calling code first: a longer code is a larger number, so it is tried before its
    // shorter prefixes (852 before 85 before 8).
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CountryCode &a, const CountryCode &b) { return a.code > b.code; });
    for (const CountryCode &country : std::as_const(countries))
        if (number.startsWith(QString::number(country.code)))
            return country.codeEn.toUpper();
    return {};
}

QList<CountryCode> countryCodes(const Box &box)
{
    QList<CountryCode> codes;
    for (const CountryModel &country : box.records<CountryModel>())
        codes.append({int(country.code), country.codeEn});
    return codes;
}

} // namespace Tools
