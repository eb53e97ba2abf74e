// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_screens.h"

#include "browser_box_page.h"
#include "browser_create.h"
#include "browser_fb_live_check.h"
#include "browser_info.h"
#include "browser_proxy_betch_set.h"
#include "browser_setting.h"
#include "page/routes/screen_registry.h"

void registerBrowserScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("BrowserBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new BrowserBoxPage(content, parent);
    });
    registry.add(QStringLiteral("BrowserInfo"),
                 [](const RouteState &, QWidget *parent) { return new BrowserInfo(parent); });
    registry.add(QStringLiteral("BrowserProxyBetchSet"),
                 [](const RouteState &, QWidget *parent) { return new BrowserProxyBetchSet(parent); });
    registry.add(QStringLiteral("BrowserFbLiveCheck"),
                 [](const RouteState &, QWidget *parent) { return new BrowserFbLiveCheck(parent); });
    registry.add(QStringLiteral("BrowserCreate"),
                 [](const RouteState &, QWidget *parent) { return new BrowserCreate(parent); });
    registry.add(QStringLiteral("BrowserSetting"), [](const RouteState &s) {
        return new BrowserSetting(s.arguments.value(QStringLiteral("deviceId")).toLongLong());
    });
}
