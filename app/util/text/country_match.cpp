// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_match.h"

#include "model/country_model.h"
#include "util/box/box.h"

#include <algorithm>
#include <numeric>

namespace Tools {

std::optional<qsizetype> countryIndexForNumber(const QString &number, const QList<CountryCode> &countries)
{
    // Largest calling code first: a longer code is a larger number, so it is tried before its
    // shorter prefixes (852 before 85 before 8).
    QList<qsizetype> order(countries.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return countries.at(a).code > countries.at(b).code; });
    for (const qsizetype i : std::as_const(order))
        if (number.startsWith(QString::number(countries.at(i).code)))
            return i;
    return std::nullopt;
}

QString countryForNumber(const QString &number, const QList<CountryCode> &countries)
{
    const std::optional<qsizetype> found = countryIndexForNumber(number, countries);
    return found ? countries.at(*found).codeEn.toUpper() : QString();
}

QList<CountryCode> countryCodes(const Box &box)
{
    return countryCodes(box.records<CountryModel>());
}

QList<CountryCode> countryCodes(const QList<CountryModel> &countries)
{
    QList<CountryCode> codes;
    codes.reserve(countries.size());
    for (const CountryModel &country : countries)
        codes.append({int(country.code), country.codeEn});
    return codes;
}

} // namespace Tools
