// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_screens.h"

#include "quenta_data_box_page.h"

#include "page/routes/screen_registry.h"

void registerQuentaScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("QuentaDataBoxPage"), [](const RouteState &) { return new QuentaDataBoxPage; });
}
