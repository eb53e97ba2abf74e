// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_screens.h"

#include "device_queue_page.h"
#include "page/routes/screen_registry.h"

void registerTaskScreens(ScreenRegistry &registry)
{
    const QString device = QStringLiteral("deviceId");
    registry.add(QStringLiteral("BrowserDezeListPage"), [device](const RouteState &s) {
        return new DeviceQueuePage(DeviceQueueKind::browser(), s.arguments.value(device).toLongLong());
    });
    registry.add(QStringLiteral("AndroidDezeListPage"), [device](const RouteState &s) {
        return new DeviceQueuePage(DeviceQueueKind::android(), s.arguments.value(device).toLongLong());
    });
}
