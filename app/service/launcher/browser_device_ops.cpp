// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_device_ops.h"

#include "api/browser_api.h"
#include "api/task_api.h"
#include "browser_targets.h"
#include "fbrowser_model_ext.h"
#include "generated/l10n.h"
#include "model/platform_code.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/tools_text.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace BrowserExt {

namespace {

qint64 nowSeconds()
{
    return (QDateTime::currentMSecsSinceEpoch() + 999) / 1000;
}

QCoro::Task<ApiResult> queue(BrowserModel device, QString command, QString title)
{
    return queueDeviceTask(device.id, std::move(command), QStringLiteral("{}"), std::move(title));
}

} // namespace

QCoro::Task<ApiResult> queueDeviceTask(qint64 deviceId, QString command, QString config, QString title)
{
    if (command.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    const auto queued = co_await TaskApi::apiDezeTaskQuickAddBrowser(deviceId, config, command, title);
    co_return ApiResult{queued.ok, queued.ok ? S::c11() : queued.msg};
}

QString timeUuid()
{
    // 100 ns intervals since 1582-10-15, the version-1 epoch.
    static const qint64 Offset = 0x01B21DD213814000LL;
    const quint64 t = quint64(QDateTime::currentMSecsSinceEpoch()) * 10000 + quint64(Offset)
                      + QRandomGenerator::global()->bounded(10000);
    QRandomGenerator *random = QRandomGenerator::global();
    const quint16 clockSeq = quint16((random->bounded(0x4000)) | 0x8000);
    const quint64 node = (random->generate64() & 0xFFFFFFFFFFFFULL) | 0x010000000000ULL; // multicast: no MAC
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(quint32(t & 0xFFFFFFFF), 8, 16, QLatin1Char('0'))
        .arg(quint16((t >> 32) & 0xFFFF), 4, 16, QLatin1Char('0'))
        .arg(quint16(((t >> 48) & 0x0FFF) | 0x1000), 4, 16, QLatin1Char('0'))
        .arg(clockSeq, 4, 16, QLatin1Char('0'))
        .arg(node, 12, 16, QLatin1Char('0'));
}

QString newProfileUuid(const QString &name)
{
    const int random = int(QRandomGenerator::global()->bounded(999999999));
    return Tools::cmd5(timeUuid() + QLatin1Char('_') + name + QLatin1Char('_') + QString::number(random));
}

std::optional<ManagerModel> findManager()
{
    const auto user = Settings::user.find();
    if (!user)
        return std::nullopt;
    const QString here = Tools::getDeviceId();
    for (const ManagerModel &m : Boxes::managers().all())
        if (m.uuid == here && m.uid == user->id)
            return m;
    return std::nullopt;
}

FBrowserModel newLocalProfile(const QString &uuid, const QString &name, qint64 target, const QString &host)
{
    FBrowserModel p;
    p.uuid = uuid;
    p.name = name;
    p.home = startPage(target);
    p.target = target;
    p.host = host;
    p.time = nowSeconds();
    p.remote = true;
    return p;
}

BrowserModel newDeviceRecord(const FBrowserModel &profile, qint64 managerId)
{
    BrowserModel d;
    d.name = profile.name;
    d.target = profile.target;
    d.uuid = profile.uuid;
    d.proxyId = profile.proxy;
    d.preProxyId = profile.preProxy;
    d.label = profile.label;
    d.host = profile.host;
    d.managerId = managerId;
    return d;
}

QCoro::Task<> syncFBrowser(BrowserModel device)
{
    if (FBrowserModelExt::profile(device.uuid))
        co_return;
    const auto manager = findManager();
    if (!manager || device.managerId != manager->id)
        co_return;
    FBrowserModel p = newLocalProfile(device.uuid, device.name, device.target, device.host);
    p.proxy = device.proxyId;
    p.preProxy = device.preProxyId;
    p.index = device.index;
    p.id = device.id;
    FBrowserModelExt::save(p);
}

QCoro::Task<ApiResult> deleteDeviceNoTip(BrowserModel device)
{
    BrowserSendData order;
    order.deviceId = device.id;
    order.cmd = 2;
    BrowserApi::apiBrowserCmdTask(order); // the robot may be gone: not awaited
    // A profile that runs here is stopped before it goes: its helper, browser and core would
    // otherwise run on out of reach until the application quits.
    co_await FBrowserModelExt::stopAndRemove(device.uuid);
    const ApiResult result = co_await BrowserApi::apiBrowserDelete(device.id);
    if (result.ok)
        Settings::browserDeviceSaveSel.set(0);
    co_return result;
}

QString syncAccountCommand(qint64 target)
{
    switch (target) {
    case PlatformCode::Facebook:
        return QStringLiteral("DEZE_FACEBOOK_SYNC_ACCOUNT");
    case PlatformCode::Instagram:
        return QStringLiteral("DEZE_INSTAGRAM_SYNC_ACCOUNT");
    case PlatformCode::TikTok:
        return QStringLiteral("DEZE_TIKTOK_SYNC_ACCOUNT");
    case PlatformCode::X:
        return QStringLiteral("DEZE_TWITTER_SYNC_ACCOUNT");
    case PlatformCode::VK:
        return QStringLiteral("DEZE_VK_SYNC_ACCOUNT");
    case PlatformCode::Pinterest:
        return QStringLiteral("DEZE_PINTEREST_SYNC_ACCOUNT");
    default:
        return {};
    }
}

QString loginCommand(qint64 target)
{
    switch (target) {
    case PlatformCode::Facebook:
        return QStringLiteral("DEZE_FACEBOOK_LOGIN");
    case PlatformCode::Instagram:
        return QStringLiteral("DEZE_INSTAGRAM_LOGIN");
    case PlatformCode::X:
        return QStringLiteral("DEZE_TWITTER_LOGIN");
    default:
        return {};
    }
}

QCoro::Task<ApiResult> syncAccount(BrowserModel device)
{
    return queue(device, syncAccountCommand(device.target), QStringLiteral("同步账户信息"));
}

QCoro::Task<ApiResult> syncFBFriend(BrowserModel device)
{
    return queue(device, QStringLiteral("DEZE_FACEBOOK_SYNC_FRIEND"), QStringLiteral("同步FB好友信息"));
}

QCoro::Task<ApiResult> syncFBGroup(BrowserModel device)
{
    return queue(device, QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP"), QStringLiteral("同步FB小组信息"));
}

QCoro::Task<ApiResult> syncFBGroupChat(BrowserModel device)
{
    return queue(device, QStringLiteral("DEZE_FACEBOOK_SYNC_GROUP_CHAT"), QStringLiteral("同步FB小组群聊信息"));
}

} // namespace BrowserExt
