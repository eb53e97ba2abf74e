// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// A country of the dialling-code pickers.
struct DialCountry
{
    QString code;     // two-letter ISO code, upper case
    QString dialCode; // "+86"
    QString name;     // in English

    bool isValid() const { return !code.isEmpty(); }
};

namespace DialCodes {

// Every country with a dialling code, the given codes first and the rest by name.
QList<DialCountry> all(const QStringList &first = {QStringLiteral("CN"), QStringLiteral("GB")});
// The country of a two-letter code (any letter case); invalid when unknown.
DialCountry find(const QString &code);

} // namespace DialCodes
