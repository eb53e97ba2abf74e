// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_screens.h"

#include "android_box_page.h"
#include "android_dir_page.h"
#include "android_google_map_page.h"
#include "android_info_page.h"
#include "android_maintain_page.h"
#include "android_proxy_page.h"
#include "android_setting_page.h"
#include "page/routes/screen_registry.h"

void registerAndroidScreens(ScreenRegistry &registry)
{
    const auto phoneId = [](const RouteState &s) { return s.arguments.value(QStringLiteral("deviceId")).toLongLong(); };
    registry.addFrame(QStringLiteral("AndroidBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new AndroidBoxPage(content, parent);
    });
    registry.add(QStringLiteral("AndroidInfo"), [](const RouteState &) { return newAndroidInfoIntro(); });
    registry.add(QStringLiteral("AndroidInfoPage"),
                 [phoneId](const RouteState &s) { return new AndroidInfoPage(phoneId(s)); });
    registry.add(QStringLiteral("AndroidSettingPage"),
                 [phoneId](const RouteState &s) { return new AndroidSettingPage(phoneId(s)); });
    registry.add(QStringLiteral("AndroidProxyPage"),
                 [phoneId](const RouteState &s) { return new AndroidProxyPage(phoneId(s)); });
    registry.add(QStringLiteral("AndroidDirPage"),
                 [phoneId](const RouteState &s) { return new AndroidDirPage(phoneId(s)); });
    registry.add(QStringLiteral("AndroidGoogleMapPage"),
                 [phoneId](const RouteState &s) { return new AndroidGoogleMapPage(phoneId(s)); });
    registry.add(QStringLiteral("AndroidProxyBetchSet"),
                 [](const RouteState &, QWidget *parent) { return new AndroidProxyBetchSet(parent); });
    registerAndroidMaintainScreens(registry);
}
