// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_screens.h"

#include "page/routes/screen_registry.h"
#include "quenta_auto_publish_page.h"
#include "quenta_data_box_page.h"

void registerQuentaScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("QuentaDataBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new QuentaDataBoxPage(parent); });
    registry.add(QStringLiteral("QuentaAutoPublishPage"), [](const RouteState &s) {
        return new QuentaAutoPublishPage(QStringLiteral("user"), s.arguments.value(QStringLiteral("cmd")).toString());
    });
    registry.add(QStringLiteral("QuentaAutoPublishGroupPage"), [](const RouteState &) { return new QuentaAutoPublishGroupPage; });
}
