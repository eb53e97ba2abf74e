// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "resource_screens.h"

#include "page/routes/screen_registry.h"
#include "resource_list_page.h"
#include "upload_box.h"

void registerResourceScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("ResourceListPage"),
                 [](const RouteState &, QWidget *parent) { return new ResourceListPage(parent); });
    // The document picker opens it with the switch on when the material must be in the cloud.
    registry.add(QStringLiteral("ResourceUploadPage"), [](const RouteState &s) {
        return new ResourceUploadPage(s.arguments.value(QStringLiteral("syncCloud")).toBool());
    });
}
