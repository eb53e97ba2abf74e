// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "client_refresh.h"

#include "api/country_phone_api.h"
#include "service/launcher/browser_device_sync.h"

namespace ClientRefresh {

// The country list is fetched once a run: the cache age is ninety days and the cache starts empty.
constexpr qint64 CountryAge = 7776000;
// The hall's device list may come from an answer of the last fifteen days.
constexpr qint64 BrowserListAge = 1296000;

void fetchCountries()
{
    CountryPhoneApi::apiAllCountry(CountryAge);
}

void initClient()
{
    // The company settings come with the session (Session).
    fetchCountries();
    Sync::syncAllBrowserDevice(BrowserListAge);
}

} // namespace ClientRefresh
