// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/text/country_match.h"

#include <QPixmap>
#include <QWidget>

namespace Tools {

// The flag of a two-letter country code, `height` high and 1.35 times as wide, in a thin grey
// border; a null pixmap for a code without a flag. For painting in rows.
QPixmap countryFlag(const QString &codeEn, int height, qreal ratio = 1.0);

// The flag of the country whose calling code begins the phone number (the longest code wins), as a
// view; an empty view of size 0 when no country matches or no flag is known.
QWidget *getCountryIcon(const QString &number, const QList<CountryCode> &countries, int height = 10,
                        QWidget *parent = nullptr);
// The same over the countries of the box `country`.
QWidget *getCountryIcon(const QString &number, int height = 10, QWidget *parent = nullptr);

} // namespace Tools
