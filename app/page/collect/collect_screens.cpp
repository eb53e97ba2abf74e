// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The branch's screens under their names: the kinds' three pages and the direct-sending job, kept
// apart from both so that neither page file includes the other's.
#include "collect_pages.h"
#include "direct_send_page.h"
#include "page/routes/screen_registry.h"

void registerCollectScreens(ScreenRegistry &registry)
{
    registerDirectSendScreens(registry);
    for (const CollectKind &kind : Collect::kinds()) {
        const CollectKind *one = &kind;
        const auto id = [](const RouteState &s) { return s.arguments.value(QStringLiteral("deviceId")).toLongLong(); };
        registry.add(kind.shellScreen(), [one, id](const RouteState &s) { return new CollectShellPage(*one, id(s)); });
        // A phone's page (a phone's map search) says so with `isAndroid`.
        const auto phone = [](const RouteState &s) { return s.arguments.value(QStringLiteral("isAndroid")).toBool(); };
        registry.add(kind.jobScreen(), [one, id, phone](const RouteState &s) {
            return new CollectJobPage(*one, id(s), phone(s));
        });
        registry.add(kind.listScreen(), [one, id, phone](const RouteState &s) {
            return new CollectListPage(*one, id(s), phone(s));
        });
    }
}
