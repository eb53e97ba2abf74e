// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "client_refresh.h"

#include "api/country_phone_api.h"
#include "api/help_api.h"
#include "service/launcher/browser_device_sync.h"

namespace ClientRefresh {

// The country list is fetched once a run: the cache age is ninety days and the cache starts empty.
constexpr qint64 CountryAge = 7776000;
// The hall's device list may come from an answer of the last fifteen days.
constexpr qint64 BrowserListAge = 1296000;
// The notices on offer, as fresh as the help centre's list when it opens.
constexpr qint64 NoticeAge = 300;

void fetchCountries()
{
    CountryPhoneApi::apiAllCountry(CountryAge);
}

void initClient()
{
    // The company settings come with the session (Session).
    fetchCountries();
    Sync::syncAllBrowserDevice(BrowserListAge);
    // The head bar's bell counts the notices on offer that were not opened: without this fetch it
    // showed none until the help centre was opened or the language switched, and then seemed to
    // gain new notices at the switch.
    HelpApi::apiHelps(NoticeAge);
}

} // namespace ClientRefresh
