// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

#include <optional>

class Box;
struct CountryModel;

namespace Tools {

// What the flag lookup needs of a country record: its calling code and two-letter ISO code.
struct CountryCode
{
    int code = 0;
    QString codeEn;
};

// The place in the list of the country whose calling code begins the number; the longest code
// wins, and among countries sharing a code the first in the given order. None when none matches.
std::optional<qsizetype> countryIndexForNumber(const QString &number, const QList<CountryCode> &countries);
// The ISO code (upper case) of that country; empty when none matches.
QString countryForNumber(const QString &number, const QList<CountryCode> &countries);

// The calling codes of the country records of a box (the box `country`), in the box's order.
QList<CountryCode> countryCodes(const Box &box);
// The calling codes of the countries, in their order.
QList<CountryCode> countryCodes(const QList<CountryModel> &countries);

} // namespace Tools
