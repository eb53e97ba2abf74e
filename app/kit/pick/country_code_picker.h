// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/dial_codes.h"

#include <QToolButton>

// The dialling-code picker of the sign-in forms: shows the chosen country's flag and code and
// offers every country in a searchable list, China and the United Kingdom first.
class CountryCodePicker : public QToolButton
{
    Q_OBJECT
public:
    explicit CountryCodePicker(QWidget *parent = nullptr);

    DialCountry country() const { return m_country; }
    void setCountry(const DialCountry &country);

Q_SIGNALS:
    void countryChosen(const DialCountry &country);

private:
    void openList();

    DialCountry m_country;
};
