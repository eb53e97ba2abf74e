// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_sync.h"

#include "manager_socket.h"
#include "sync.h"

#include "util/log/logger.h"
#include "util/store/settings.h"

namespace Tools {
namespace {

BrowserDeviceSync &browserDeviceSync()
{
    static BrowserDeviceSync sync;
    return sync;
}

} // namespace

void setBrowserDeviceSync(BrowserDeviceSync sync)
{
    browserDeviceSync() = std::move(sync);
}

bool browserDeviceSyncInstalled()
{
    return browserDeviceSync().refreshList && browserDeviceSync().syncHosted;
}

QCoro::Task<> refreshBrowserDevices()
{
    if (const auto refresh = browserDeviceSync().refreshList)
        co_await refresh();
}

QCoro::Task<> forceRandomDevice()
{
    logger().info(QStringLiteral("=========检测设备标识========="));
    if (Settings::deviceUUIDRandom.get())
        co_return;
    logger().info(QStringLiteral("=========开始强制同步设备信息========="));
    Settings::deviceUUIDRandom.set(true);
    co_await ManagerSocket::instance().reconnect();
    co_await Sync::syncAllManagerDevice();
    if (const auto sync = browserDeviceSync().syncHosted)
        co_await sync();
}

} // namespace Tools
