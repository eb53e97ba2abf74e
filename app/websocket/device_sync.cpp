// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_sync.h"

#include "browser_devices.h"
#include "manager_socket.h"
#include "model/browser_model.h"
#include "sync.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

namespace Tools {
QCoro::Task<> forceRandomDevice()
{
    logger().info(QStringLiteral("=========检测设备标识========="));
    if (Settings::deviceUUIDRandom.get())
        co_return;
    logger().info(QStringLiteral("=========开始强制同步设备信息========="));
    Settings::deviceUUIDRandom.set(true);
    co_await forceRestoreBrowsers();
}

QCoro::Task<> forceRestoreBrowsers()
{
    co_await ManagerSocket::instance().reconnect();
    co_await Sync::syncAllManagerDevice();
    co_await Sync::updateAllBrowserManager();
    // The devices one after the other, in list order: each profile is made before the next.
    for (const qint64 id : Settings::browserIds.get()) {
        const std::optional<BrowserModel> device = Boxes::browsers().find(id);
        if (device)
            co_await BrowserDevices::syncProfile(*device);
    }
}

} // namespace Tools
