// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "client_refresh.h"

#include "api/country_phone_api.h"

namespace ClientRefresh {

// The country list is fetched once a run: the cache age is ninety days and the cache starts empty.
constexpr qint64 CountryAge = 7776000;

void fetchCountries()
{
    CountryPhoneApi::apiAllCountry(CountryAge);
}

void initClient()
{
    // The company settings come with the session (Session); the browser devices join here with
    // their synchronisation.
    fetchCountries();
}

} // namespace ClientRefresh
