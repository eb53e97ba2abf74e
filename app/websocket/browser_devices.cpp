// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_devices.h"

#include "util/log/logger.h"

namespace BrowserDevices {
namespace {

Hooks &hooks()
{
    static Hooks installedHooks;
    return installedHooks;
}

} // namespace

void install(Hooks h)
{
    hooks() = std::move(h);
}

bool installed()
{
    return hooks().syncAll && hooks().syncProfile;
}

QCoro::Task<ApiResult> syncAll(qint64 cacheSeconds)
{
    if (!hooks().syncAll) {
        logger().warning(QStringLiteral("browser devices: the launcher is not available"));
        co_return ApiResult{false, QStringLiteral("not available")};
    }
    co_return co_await hooks().syncAll(cacheSeconds);
}

QCoro::Task<> syncProfile(BrowserModel device)
{
    if (!hooks().syncProfile)
        co_return;
    co_await hooks().syncProfile(std::move(device));
}

} // namespace BrowserDevices
