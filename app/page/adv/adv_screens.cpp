// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_screens.h"

#include "adv_kinds.h"
#include "adv_pages.h"
#include "adv_pand_page.h"
#include "page/routes/screen_registry.h"

void registerAdvScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("AdvPandPage"), [](const RouteState &) { return new AdvPandPage; });
    registry.add(QStringLiteral("AdvResourcePage"),
                 [](const RouteState &, QWidget *parent) { return new AdvResourcePage(parent); });
    registry.add(QStringLiteral("AdvInsPage"),
                 [](const RouteState &, QWidget *parent) { return new AdvInsPage(parent); });
    registry.add(QStringLiteral("AdvAdminPage"),
                 [](const RouteState &, QWidget *parent) { return new AdvAdminPage(parent); });
    registry.add(QStringLiteral("AdvLabelListPage"),
                 [](const RouteState &) { return new AdvLabelListPage(AdvKinds::label()); });
    registry.add(QStringLiteral("AdvInsListPage"), [](const RouteState &) { return new AdvInsListPage(AdvKinds::ins()); });
}
