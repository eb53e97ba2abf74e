// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "dm_screens.h"

#include "dm_columns.h"
#include "dm_platforms.h"
#include "page/routes/screen_registry.h"
#include "page/routes/workspace_inbox.h"
#include "website_inbox.h"

void registerInboxScreens(ScreenRegistry &registry)
{
    // Each row's screens are built from the row itself; the workspace finds them by the same names.
    for (const DmPlatform &row : DmPlatforms::all()) {
        registry.add(row.chatPane, [&row](const RouteState &) {
            return new InboxShell(std::make_shared<DmInboxAdapter>(row), DmPlatforms::shellSpec(row));
        });
        registry.add(row.columnScreen(), [&row](const RouteState &) { return new DmContactHome(row); });
        registry.add(row.devicesScreen(), [&row](const RouteState &) { return new DmHostBox(row); });
        WorkspaceInbox::addInbox({row.platform, row.chatPane, row.columnScreen(), row.devicesScreen()});
    }
    registerWebsiteInboxScreens(registry);
}
