// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_screens.h"

#include "page/routes/screen_registry.h"
#include "proxy_list_page.h"

// Binds the name "ProxyListPage" to a factory that ignores the route state and builds a new page.
void registerProxyScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("ProxyListPage"), [](const RouteState &) { return new ProxyListPage; });
}
