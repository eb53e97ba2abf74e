// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_ext_launch.h"

#include "api/browser_api.h"
#include "browser_device_sync.h"
#include "fbrowser_model_ext.h"
#include "generated/l10n.h"
#include "util/log/logger.h"

namespace BrowserExt {
namespace {

ApiResult notLocal()
{
    return {false, S::deviceNotLocal()};
}

// Marks the device offline at the back-end, then reads its record again, so that the record says
// so without a refresh by hand.
QCoro::Task<> markOffline(qint64 id)
{
    co_await BrowserApi::apiBrowserDisonline(id);
    co_await Sync::reloadDevice(id);
}

} // namespace

bool isLocal(const BrowserModel &device)
{
    return FBrowserModelExt::profile(device.uuid).has_value();
}

QCoro::Task<ApiResult> launchBrowser(BrowserModel device, bool checkRun)
{
    if (checkRun && device.taskRun)
        co_return ApiResult{false, S::handLaunch()};
    if (std::optional<FBrowserModel> local = FBrowserModelExt::profile(device.uuid)) {
        if (local->id != device.id || local->index != device.index) {
            local->id = device.id;
            local->index = device.index;
            FBrowserModelExt::save(*local);
        }
        const ApiResult launched = co_await FBrowserModelExt::launchBrowser(*local);
        if (!launched.ok)
            co_return launched;
    } else {
        const ApiResult started = co_await BrowserApi::apiBrowserStart(device.uuid);
        if (!started.ok)
            co_return started;
    }
    // The device is online now: its record says so without a refresh by hand.
    co_await Sync::reloadDevice(device.id);
    co_return ApiResult{true, S::success()};
}

QCoro::Task<ApiResult> stopBrowser(BrowserModel device)
{
    ApiResult result{true, S::success()};
    if (std::optional<FBrowserModel> local = FBrowserModelExt::profile(device.uuid)) {
        co_await FBrowserModelExt::stopBrowser(*local);
    } else {
        const ApiResult stopped = co_await BrowserApi::apiBrowserStop(device.uuid);
        if (!stopped.ok) {
            logger().info(QStringLiteral("stopping device %1: %2").arg(device.id).arg(stopped.msg));
            result = stopped;
        }
    }
    // The stop is told at once; the back-end's answer to the offline mark is not waited for.
    markOffline(device.id);
    co_return result;
}

QCoro::Task<ApiResult> launchLocal(QString uuid)
{
    const std::optional<FBrowserModel> local = FBrowserModelExt::profile(uuid);
    if (!local)
        co_return notLocal();
    const ApiResult launched = co_await FBrowserModelExt::launchBrowser(*local);
    co_await Sync::reloadDevice(local->id);
    co_return launched;
}

QCoro::Task<ApiResult> stopLocal(QString uuid)
{
    const std::optional<FBrowserModel> local = FBrowserModelExt::profile(uuid);
    if (!local)
        co_return notLocal();
    co_await FBrowserModelExt::stop(*local);
    co_await Sync::reloadDevice(local->id);
    co_return ApiResult{true, S::success()};
}

QCoro::Task<ApiResult> resetLocal(QString uuid)
{
    const std::optional<FBrowserModel> local = FBrowserModelExt::profile(uuid);
    if (!local)
        co_return notLocal();
    co_return co_await FBrowserModelExt::resetFingerprint(*local);
}

} // namespace BrowserExt
