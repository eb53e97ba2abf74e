// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_ext.h"

#include "api/android_api.h"
#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "util/store/boxes.h"

#include <generated/l10n.h>

#include <algorithm>

namespace AndroidExt {
namespace {

void sendCommand(qint64 phoneId, qint64 cmd)
{
    // Not awaited: the reply is not read and a failure is not reported.
    [](RobotSendData data) -> QCoro::Task<> {
        co_await DeviceApi::apiAndroidCmdTask(std::move(data));
    }(RobotSendData{phoneId, cmd, {}, {}});
}

QCoro::Task<AndroidNotice> afterLaunch(ApiResult result, qint64 phoneId)
{
    if (!result.ok)
        co_return AndroidNotice{AndroidNotice::Fail, result.msg};
    co_await AndroidSync::androidChange(phoneId, 0);
    // A start or stop by hand is told as "Success" whatever the back-end's wording.
    co_return AndroidNotice{AndroidNotice::Ok, S::success()};
}

} // namespace

Chip listDelayChip(qint64 delay)
{
    if (delay == 0)
        return Chip::Grey;
    if (delay <= 1000)
        return Chip::Green;
    return delay <= 2000 ? Chip::Orange : Chip::Red;
}

Chip dashboardDelayChip(qint64 delay)
{
    return delay == 0 ? Chip::Red : listDelayChip(delay);
}

QString kindText(const AndroidModel &)
{
    return QStringLiteral("Common");
}

std::optional<ManagerModel> manager(const AndroidModel &phone)
{
    if (phone.managerId == 0)
        return std::nullopt;
    return Boxes::managers().find(phone.managerId);
}

std::optional<LabelModel> label(const AndroidModel &phone)
{
    if (phone.label == 0)
        return std::nullopt;
    return Boxes::labels().find(phone.label);
}

QList<LabelModel> labels()
{
    QList<LabelModel> out;
    QList<qint64> keys = Boxes::labels().keys();
    std::sort(keys.begin(), keys.end());
    for (const qint64 key : keys)
        if (const auto found = Boxes::labels().find(key))
            out << *found;
    return out;
}

QCoro::Task<std::optional<ProxyModel>> getProxy(AndroidModel phone)
{
    const ApiPage<ProxyModel> pool = co_await ProxyApi::apiProxyList(1, 10000, 600);
    if (pool.ok)
        for (const ProxyModel &p : pool.list)
            if (p.id == phone.proxyId)
                co_return p;
    co_return std::nullopt;
}

QCoro::Task<AndroidNotice> launchAndroid(AndroidModel phone)
{
    if (phone.taskRun)
        co_return AndroidNotice{AndroidNotice::Info, S::handLaunch()};
    const ApiResult result = co_await DeviceApi::apiAndroidStart(phone.uuid);
    co_return co_await afterLaunch(result, phone.id);
}

QCoro::Task<AndroidNotice> stopAndroid(AndroidModel phone)
{
    const ApiResult result = co_await DeviceApi::apiAndroidStop(phone.uuid);
    co_return co_await afterLaunch(result, phone.id);
}

AndroidNotice delayRequest(const AndroidModel &phone, bool fromList)
{
    if (fromList && phone.proxyId == 0)
        return {AndroidNotice::Info, S::proxyIsClose()};
    if (!phone.isOnline)
        return {AndroidNotice::Info, S::deviceDisonline()};
    sendCommand(phone.id, DeviceApi::RobotCmd::ProxyDelay);
    return {AndroidNotice::Info, S::b98()};
}

AndroidNotice syncRequest(const AndroidModel &phone)
{
    sendCommand(phone.id, DeviceApi::RobotCmd::Sync);
    return {AndroidNotice::Info, S::syncLate()};
}

} // namespace AndroidExt
