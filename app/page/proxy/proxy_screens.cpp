// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_screens.h"

#include "proxy_list_page.h"

#include "page/routes/screen_registry.h"

void registerProxyScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("ProxyListPage"), [](const RouteState &) { return new ProxyListPage; });
}
