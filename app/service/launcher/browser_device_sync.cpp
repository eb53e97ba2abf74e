// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_device_sync.h"

#include "api/browser_api.h"
#include "browser_device_ops.h"
#include "fbrowser_model_ext.h"
#include "service/proxy_core.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/list_order.h"
#include "util/store/settings.h"

#include <algorithm>
#include <optional>

namespace Sync {

namespace {

// The local profile follows the device's proxy and pre-proxies; true when it changed.
bool alignProxies(FBrowserModel &profile, const BrowserModel &device)
{
    if (profile.proxy == device.proxyId && profile.preProxy == device.preProxyId)
        return false;
    profile.proxy = device.proxyId;
    profile.preProxy = device.preProxyId;
    return true;
}

ListOrder deviceLists;

} // namespace

QList<BrowserModel> sortBrowserDevices(QList<BrowserModel> list, const QString &sortSel)
{
    const bool byName = sortSel == QLatin1String("name");
    std::stable_sort(list.begin(), list.end(), [byName](const BrowserModel &a, const BrowserModel &b) {
        if (a.target != b.target)
            return a.target < b.target;
        if (byName)
            return a.name < b.name; // UTF-16 code units, case-sensitive
        return a.id < b.id;
    });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i].index = i;
    return list;
}

QCoro::Task<ApiResult> syncAllBrowserDevice(qint64 cacheSeconds)
{
    const quint64 ticket = deviceLists.ask();
    const ApiPage<BrowserModel> page = co_await BrowserApi::apiBrowserList(cacheSeconds);
    if (!page.ok)
        co_return ApiResult{page.ok, page.msg};
    if (!deviceLists.land(ticket, page.fromCache))
        co_return ApiResult{true, page.msg}; // a list asked later is stored already
    const QList<BrowserModel> sorted = sortBrowserDevices(page.list, browserSortSel.get());
    QList<QPair<qint64, BrowserModel>> rows;
    QList<qint64> ids;
    for (const BrowserModel &device : sorted) {
        if (auto profile = FBrowserModelExt::profile(device.uuid); profile && alignProxies(*profile, device))
            FBrowserModelExt::save(*profile);
        rows.append({device.id, device});
        ids << device.id;
    }
    Boxes::browsers().syncAll(rows);
    if (Settings::browserIds.get() != ids)
        Settings::browserIds.set(ids);
    co_return ApiResult{true, page.msg};
}

namespace {

// The device as the back-end has it now, stored under its id with its place in the list kept.
QCoro::Task<std::optional<BrowserModel>> storeDevice(qint64 id, std::optional<qint64> cacheSeconds = std::nullopt)
{
    if (id == 0)
        co_return std::nullopt;
    const auto answer = co_await BrowserApi::apiBrowserInfo(id, cacheSeconds);
    if (!answer.ok || !answer.value)
        co_return std::nullopt;
    BrowserModel device = *answer.value;
    if (const auto stored = Boxes::browsers().find(id))
        device.index = stored->index;
    Boxes::browsers().put(id, device);
    co_return device;
}

} // namespace

QCoro::Task<> reloadDevice(qint64 id)
{
    co_await storeDevice(id);
}

QCoro::Task<> browserChange(qint64 id, qint64 cacheSeconds)
{
    const std::optional<BrowserModel> stored = co_await storeDevice(id, cacheSeconds);
    if (!stored)
        co_return;
    const BrowserModel &device = *stored;
    auto profile = FBrowserModelExt::profile(device.uuid);
    if (!profile)
        co_return;
    const bool proxiesChanged = alignProxies(*profile, device);
    const bool runChanged = profile->isRun != device.isOnline;
    if (!proxiesChanged && !runChanged)
        co_return;
    FBrowserModelExt::save(*profile);
    if (!device.isOnline && profile->proxyCtrlPort > 0)
        co_await Tools::stopProxyCore(int(profile->proxyCtrlPort));
}

} // namespace Sync
