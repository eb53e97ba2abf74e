// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_sync.h"

#include "manager_socket.h"
#include "sync.h"

#include "util/log/logger.h"
#include "util/store/settings.h"

namespace Tools {
QCoro::Task<> forceRandomDevice()
{
    logger().info(QStringLiteral("=========检测设备标识========="));
    if (Settings::deviceUUIDRandom.get())
        co_return;
    logger().info(QStringLiteral("=========开始强制同步设备信息========="));
    Settings::deviceUUIDRandom.set(true);
    co_await ManagerSocket::instance().reconnect();
    co_await Sync::syncAllManagerDevice();
}

} // namespace Tools
