// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_ext_device.h"

#include "api/browser_api.h"
#include "api/browser_ext_jobs.h"
#include "api/proxy_api.h"
#include "api/task_api.h"
#include "browser_device_ops.h"
#include "fbrowser_model_ext.h"
#include "generated/l10n.h"
#include "model/browser_send_data.h"
#include "model/country_model.h"
#include "model/manager_model.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/robot.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/text/country_match.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace BrowserExt {
namespace {

const QString SyncTitle = QStringLiteral("同步账户信息");
const QString ContactSyncTitle = QStringLiteral("同步联系人");
const QString LoginTitle = QStringLiteral("自动登录");

constexpr qint64 RobotMeasureDelay = 1;

} // namespace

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

QCoro::Task<ApiResult> syncContacts(BrowserModel device)
{
    co_return co_await queueDeviceTask(device.id, contactSyncCommand(device.target), QStringLiteral("{}"),
                                       ContactSyncTitle);
}

QCoro::Task<ApiResult> syncFBPost(BrowserModel device)
{
    co_return co_await queueDeviceTask(device.id, QStringLiteral("DEZE_FACEBOOK_POST_SYNC"), QStringLiteral("{}"),
                                       QStringLiteral("同步FB近期帖子"));
}

QString loginConfig(const QString &login)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("meta"), login}}).toJson(QJsonDocument::Compact));
}

QCoro::Task<ApiResult> queueLogin(qint64 deviceId, qint64 target, QString login)
{
    if (login.isEmpty())
        co_return ApiResult{false, S::noSupport()};
    co_return co_await queueDeviceTask(deviceId, loginCommand(target), loginConfig(login), LoginTitle);
}

QCoro::Task<ApiResult> relogin(BrowserModel device, bool clean)
{
    if (device.login.isEmpty() || loginCommand(device.target).isEmpty())
        co_return ApiResult{false, S::noSupport()};
    // The clean-up's answer does not hold back the login.
    if (clean)
        co_await BrowserApi::apiBrowserClean(device.id);
    co_return co_await queueLogin(device.id, device.target, device.login);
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

QCoro::Task<ApiResult> setBrowserTop(BrowserModel device)
{
    const std::optional<FBrowserModel> local = FBrowserModelExt::profile(device.uuid);
    if (!local)
        co_return ApiResult{false, S::deviceNotLocal()};
    if (!co_await FBrowserModelExt::bringToFront(*local))
        co_return ApiResult{false, S::browserLaunched()};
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

QString wsAvatarUrl(const BrowserModel &device)
{
    if (device.avatar.isEmpty())
        return {};
    const auto user = Settings::user.find();
    const QString base = user ? user->staticUrl : QString();
    return base + QStringLiteral("/avatar/") + device.account + QStringLiteral(".png");
}

QString getCountryText(const BrowserModel &device)
{
    if (device.account.isEmpty())
        return {};
    const QList<CountryModel> countries = Boxes::countries().all();
    const std::optional<qsizetype> found = Tools::countryIndexForNumber(device.account, Tools::countryCodes(countries));
    if (!found || *found >= countries.size())
        return {};
    const CountryModel &country = countries.at(*found);
    return country.nameEn + QLatin1Char('/') + country.nameCn;
}

std::optional<Host> managerHost(const BrowserModel &device)
{
    if (device.managerId == 0)
        return std::nullopt;
    const auto manager = Boxes::managers().find(device.managerId);
    if (!manager)
        return std::nullopt;
    return Host{manager->host, manager->isOnline};
}

} // namespace BrowserExt
