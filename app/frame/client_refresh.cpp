// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "client_refresh.h"

#include "api/country_phone_api.h"
#include "websocket/sync.h"

namespace ClientRefresh {

// The country list is fetched once a run: the cache age is ninety days and the cache starts empty.
constexpr qint64 CountryAge = 7776000;

void fetchCountries()
{
    CountryPhoneApi::apiAllCountry(CountryAge);
}

void initClient()
{
    fetchCountries();
    // The browser devices join here with their synchronisation.
    Sync::refreshCompanyConfig(30);
}

} // namespace ClientRefresh
