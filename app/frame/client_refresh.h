// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The refreshes the frames start when they open; their results land in boxes and settings.
namespace ClientRefresh {

// The country list for the dialling-code pickers (once a run).
void fetchCountries();
// The hall's opening refresh: the countries, the browser devices and the notices on offer, side by
// side.
void initClient();

} // namespace ClientRefresh
