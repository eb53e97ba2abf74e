// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_actions.h"

#include "api/browser_api.h"
#include "api/proxy_api.h"
#include "api/task_api.h"
#include "generated/l10n.h"
#include "model/browser_send_data.h"
#include "model/manager_model.h"
#include "util/helpers/robot.h"
#include "util/helpers/helper_processes.h"
#include "util/log/logger.h"
#include "util/service/launcher/fbrowser_model_ext.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace DeviceActions {
namespace {

const QString SyncTitle = QStringLiteral("同步账户信息");
const QString ContactSyncTitle = QStringLiteral("同步联系人");
const QString LoginTitle = QStringLiteral("自动登录");

constexpr qint64 RobotMeasureDelay = 1;
constexpr qint64 RobotDelete = 2;
constexpr std::chrono::milliseconds HelperTimeout{3000};

Box *browserBox()
{
    return DBUtil::instance ? DBUtil::instance->browser : nullptr;
}

} // namespace

QString syncAccountCommand(qint64 target)
{
    switch (target) {
    case 2:
        return QStringLiteral("DEZE_FACEBOOK_SYNC_ACCOUNT");
    case 3:
        return QStringLiteral("DEZE_INSTAGRAM_SYNC_ACCOUNT");
    case 5:
        return QStringLiteral("DEZE_TIKTOK_SYNC_ACCOUNT");
    case 9:
        return QStringLiteral("DEZE_TWITTER_SYNC_ACCOUNT");
    case 12:
        return QStringLiteral("DEZE_VK_SYNC_ACCOUNT");
    case 15:
        return QStringLiteral("DEZE_PINTEREST_SYNC_ACCOUNT");
    default:
        return {};
    }
}

QCoro::Task<ApiResult> syncAccount(BrowserModel device)
{
    const QString command = syncAccountCommand(device.target);
    if (command.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    const QString config = QStringLiteral("{}");
    const auto queued = co_await TaskApi::apiDezeTaskQuickAddBrowser(device.id, config, command, SyncTitle);
    co_return ApiResult{queued.ok, queued.ok ? S::c11() : queued.msg};
}

QCoro::Task<ApiResult> syncWhatsApp(qint64 deviceId)
{
    const QString config = QStringLiteral("{}");
    const auto account =
        co_await TaskApi::apiDezeTaskQuickAddBrowser(deviceId, config, QStringLiteral("WS_SYNC_ACCOUNT"), SyncTitle);
    const auto contacts = co_await TaskApi::apiDezeTaskQuickAddBrowser(
        deviceId, config, QStringLiteral("WS_SYNC_CONTACT"), ContactSyncTitle);
    if (!account.ok)
        co_return ApiResult{false, account.msg};
    if (!contacts.ok)
        co_return ApiResult{false, contacts.msg};
    co_return ApiResult{true, S::c11()};
}

QString reloginCommand(qint64 target)
{
    switch (target) {
    case 2:
        return QStringLiteral("DEZE_FACEBOOK_LOGIN");
    case 3:
        return QStringLiteral("DEZE_INSTAGRAM_LOGIN");
    case 9:
        return QStringLiteral("DEZE_TWITTER_LOGIN");
    default:
        return {};
    }
}

QString reloginConfig(const QString &login)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("meta"), login}}).toJson(QJsonDocument::Compact));
}

QCoro::Task<ApiResult> relogin(BrowserModel device)
{
    const QString command = reloginCommand(device.target);
    if (device.login.isEmpty() || command.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    const ApiResult cleaned = co_await BrowserApi::apiBrowserClean(device.id);
    if (!cleaned.ok)
        co_return cleaned;
    const QString config = reloginConfig(device.login);
    const auto queued = co_await TaskApi::apiDezeTaskQuickAddBrowser(device.id, config, command, LoginTitle);
    co_return ApiResult{queued.ok, queued.ok ? S::c11() : queued.msg};
}

QString refreshDelay(const BrowserModel &device)
{
    if (device.proxyId == 0)
        return S::proxyIsClose();
    if (!device.isOnline)
        return S::deviceDisonline();
    BrowserSendData order;
    order.deviceId = device.id;
    order.cmd = RobotMeasureDelay;
    BrowserApi::apiBrowserCmdTask(order); // the robot answers through the channel
    return S::b98();
}

QCoro::Task<ApiResult> deleteDevice(BrowserModel device)
{
    BrowserSendData order;
    order.deviceId = device.id;
    order.cmd = RobotDelete;
    BrowserApi::apiBrowserCmdTask(order); // not awaited: an offline robot must not hold the delete
    if (DBUtil::instance && DBUtil::instance->fbrowser && FBrowserModelExt::profile(device.uuid))
        DBUtil::instance->fbrowser->remove(device.uuid);
    const ApiResult deleted = co_await BrowserApi::apiBrowserDelete(device.id);
    if (!deleted.ok)
        co_return deleted;
    Settings::browserDeviceSaveSel.set(0);
    if (Box *box = browserBox())
        box->remove(QString::number(device.id));
    co_return ApiResult{true, S::success()};
}

QCoro::Task<ApiResult> setBrowserTop(BrowserModel device)
{
    const std::optional<FBrowserModel> local = FBrowserModelExt::profile(device.uuid);
    if (!local)
        co_return ApiResult{false, S::deviceNotLocal()};
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(int(local->chromePort));
    address.setPath(QStringLiteral("/pid"));
    if (local->chromePort == 0)
        co_return ApiResult{false, S::browserLaunched()};
    const LocalAnswer answer = co_await Tools::localGet(address, HelperTimeout);
    // The helper answers {"code": 0, "msg": "", "data": "<pid>"} while its browser runs.
    const QJsonObject reply = QJsonDocument::fromJson(answer.body).object();
    const QJsonValue pid = reply.value(QStringLiteral("data"));
    const bool running = answer.ok && reply.value(QStringLiteral("code")).toInt(-1) == 0
                         && !pid.toVariant().toString().isEmpty() && pid.toVariant().toString() != QLatin1String("0");
    if (!running)
        co_return ApiResult{false, S::browserLaunched()};
    const QString process = pid.toVariant().toString();
    co_await Tools::bringToFront(process);
    co_return ApiResult{true, S::success()};
}

QCoro::Task<std::optional<ProxyModel>> getProxy(BrowserModel device)
{
    if (device.proxyId == 0)
        co_return std::nullopt;
    const auto pool = co_await ProxyApi::apiProxyList(1, 10000, 600);
    for (const ProxyModel &proxy : pool.list)
        if (proxy.id == device.proxyId)
            co_return proxy;
    co_return std::nullopt;
}

QCoro::Task<ApiResult> browserChange(qint64 deviceId, qint64 cTime)
{
    Q_UNUSED(cTime) // the device's info is never answered from the cache
    if (deviceId == 0)
        co_return ApiResult{false, QString()};
    const auto read = co_await BrowserApi::apiBrowserInfo(deviceId);
    if (!read.ok || !read.value)
        co_return ApiResult{read.ok && read.value, read.msg};
    BrowserModel device = *read.value;
    Box *box = browserBox();
    if (!box)
        co_return ApiResult{false, read.msg};
    if (const auto old = box->record<BrowserModel>(QString::number(deviceId)))
        device.index = old->index;
    box->putRecord(QString::number(deviceId), device);
    if (std::optional<FBrowserModel> local = FBrowserModelExt::profile(device.uuid)) {
        const bool differs = local->proxy != device.proxyId || local->preProxy != device.preProxyId;
        if (differs) {
            local->proxy = device.proxyId;
            local->preProxy = device.preProxyId;
            FBrowserModelExt::save(*local);
        }
        if (!device.isOnline && local->isRun)
            co_await FBrowserModelExt::stopBrowser(*local);
    }
    co_return ApiResult{true, read.msg};
}

QString wsAvatarUrl(const BrowserModel &device)
{
    if (device.avatar.isEmpty())
        return {};
    const auto user = Settings::user.find();
    const QString base = user ? user->staticUrl : QString();
    return base + QStringLiteral("/avatar/") + device.account + QStringLiteral(".png");
}

std::optional<Host> host(const BrowserModel &device)
{
    if (device.managerId == 0 || !DBUtil::instance || !DBUtil::instance->manager)
        return std::nullopt;
    const auto manager = DBUtil::instance->manager->record<ManagerModel>(QString::number(device.managerId));
    if (!manager)
        return std::nullopt;
    return Host{manager->host, manager->isOnline};
}

} // namespace DeviceActions
