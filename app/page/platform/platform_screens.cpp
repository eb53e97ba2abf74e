// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/routes/screen_registry.h"
#include "platform_page.h"

void registerPlatformScreens(ScreenRegistry &registry)
{
    for (const PlatformPageSpec &spec : PlatformPages::all()) {
        registry.add(spec.screen, [&spec](const RouteState &s) {
            return new PlatformPage(spec, s.arguments.value(QStringLiteral("deviceId")).toLongLong());
        });
    }
}
