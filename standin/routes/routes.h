// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The stand-in's routes, one group per call group of the client.

namespace Standin {

class Router;

void addBusSessionRoutes(Router &router);  // sign-in, registration, password reset, SMS, sign-out
void addBusCompanyRoutes(Router &router);  // company record, configurations, company settings
void addBusBalanceRoutes(Router &router);  // balance, recharge, sub-companies
void addBusServiceRoutes(Router &router);  // version, workflows, TikTok statistics, ad cases, geolocation
void addCountryPhoneRoutes(Router &router);
void addHelpRoutes(Router &router);

} // namespace Standin
