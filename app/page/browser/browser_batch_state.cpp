// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_batch_state.h"

#include "api/browser_api.h"
#include "api/task_api.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

using Outcome = BrowserBatchState::Outcome;

QString jsonOf(const char *key, const QString &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QLatin1String(key), value}}).toJson(QJsonDocument::Compact));
}

void count(Outcome &out, bool ok)
{
    ++(ok ? out.ok : out.failed);
}

QCoro::Task<ApiResult> cookieSync(BrowserModel d)
{
    const QString config = QStringLiteral("{}");
    const QString command = QStringLiteral("DEZE_COOKIE_SYNC");
    const QString title = QStringLiteral("COOKIE同步");
    const auto r = co_await TaskApi::apiDezeTaskQuickAddBrowser(d.id, config, command, title);
    co_return ApiResult{r.ok, r.msg};
}

struct PerDevice
{
    std::function<QCoro::Task<ApiResult>(BrowserModel)> call;
    std::function<bool(const BrowserModel &)> applies; // empty: every device
    bool whileShown = false;                           // stops at the next device once the list is gone
};

PerDevice perDeviceCall(const QString &value)
{
    // The backup of the login state goes to its end; the account synchronisations are asked
    // device by device only while the list is shown.
    if (value == QLatin1String("syncCookie"))
        return {cookieSync, {}, false};
    if (value == QLatin1String("sync"))
        return {BrowserExt::syncAccount,
                [](const BrowserModel &d) { return !BrowserExt::syncAccountCommand(d.target).isEmpty(); }, true};
    if (value == QLatin1String("syncFbFriend"))
        return {BrowserExt::syncFBFriend, {}, true};
    if (value == QLatin1String("syncFbGroup"))
        return {BrowserExt::syncFBGroup, {}, true};
    if (value == QLatin1String("syncFbGroupChat"))
        return {BrowserExt::syncFBGroupChat, {}, true};
    return {};
}

} // namespace

QCoro::Task<Outcome> BrowserBatchState::eachDevice(QList<BrowserModel> devices, DeviceCall call, Applies applies,
                                                   bool stoppable)
{
    const std::weak_ptr<int> alive = m_alive;
    Outcome out;
    out.ran = true;
    for (const BrowserModel &d : devices) {
        if (stoppable && stopped())
            break;
        if (applies && !applies(d)) {
            ++out.skipped;
            continue;
        }
        const ApiResult r = co_await call(d);
        if (alive.expired())
            co_return out;
        count(out, r.ok);
    }
    co_return out;
}

BrowserBatchState::BrowserBatchState(QObject *parent)
    : QObject(parent)
{
}

BrowserBatchState::~BrowserBatchState() = default;

void BrowserBatchState::stopWith(QObject *owner)
{
    m_owner = owner;
    m_bound = true;
}

bool BrowserBatchState::isPerDevice(const QString &value)
{
    return bool(perDeviceCall(value).call);
}

QCoro::Task<Outcome> BrowserBatchState::perDevice(QString value, QList<BrowserModel> devices)
{
    const PerDevice entry = perDeviceCall(value);
    return eachDevice(std::move(devices), entry.call, entry.applies, entry.whileShown);
}

QCoro::Task<Outcome> BrowserBatchState::relogin(QList<BrowserModel> devices, bool clean)
{
    // No login to use, or a platform without one: skipped.
    const Applies withLogin = [](const BrowserModel &d) {
        return !d.login.isEmpty() && !BrowserExt::loginCommand(d.target).isEmpty();
    };
    const DeviceCall call = [clean](BrowserModel d) { return BrowserExt::relogin(std::move(d), clean); };
    return eachDevice(std::move(devices), call, withLogin, true);
}

QCoro::Task<std::optional<Outcome>> BrowserBatchState::copyLocal(QList<BrowserModel> devices)
{
    const std::weak_ptr<int> alive = m_alive;
    Outcome out;
    out.ran = true;
    const QString host = Tools::getDeviceName();
    Tools::getDeviceId();
    const auto manager = BrowserExt::findManager();
    if (!manager)
        co_return std::nullopt;
    QList<QPair<qint64, QString>> cookies;
    for (const BrowserModel &old : devices) {
        if (FBrowserModelExt::profile(old.uuid)) {
            ++out.skipped; // already here
            continue;
        }
        // The cookies first: a device whose login state cannot be saved is not moved.
        const auto cookie = co_await BrowserApi::apiBrowserCookie(old.id);
        if (alive.expired())
            co_return out;
        if (!cookie.ok) {
            ++out.failed;
            continue;
        }
        FBrowserModel p = BrowserExt::newLocalProfile(BrowserExt::newProfileUuid(old.name), old.name, old.target, host);
        p.proxy = old.proxyId;
        p.preProxy = old.preProxyId;
        p.label = old.label;
        BrowserModel d = BrowserExt::newDeviceRecord(p, manager->id);
        for (auto field : {&BrowserModel::nick, &BrowserModel::avatar, &BrowserModel::account, &BrowserModel::location,
                           &BrowserModel::home, &BrowserModel::login})
            d.*field = old.*field;
        d.auth = old.auth;
        d.pubPage = old.pubPage;
        const auto added = co_await BrowserApi::apiBrowserAdd(d);
        if (alive.expired())
            co_return out;
        if (!added.ok) {
            ++out.failed;
            continue;
        }
        p.id = added.value;
        co_await BrowserExt::deleteDeviceNoTip(old);
        if (alive.expired())
            co_return out;
        cookies.append({added.value, cookie.value});
        FBrowserModelExt::save(p);
        ++out.ok;
    }
    co_await Sync::syncAllBrowserDevice(0);
    if (alive.expired())
        co_return out;
    const QString setCommand = QStringLiteral("DEZE_COOKIE_SET");
    const QString setTitle = QStringLiteral("COOKIE设置");
    for (const auto &[id, cookie] : std::as_const(cookies)) {
        const QString config = jsonOf("cookie", cookie);
        co_await TaskApi::apiDezeTaskQuickAddBrowser(id, config, setCommand, setTitle);
        if (alive.expired())
            co_return out;
    }
    co_return out;
}

Outcome BrowserBatchState::setLocalFlag(const QList<BrowserModel> &devices, bool window, bool answer)
{
    Outcome out;
    out.ran = true;
    for (const BrowserModel &d : devices) {
        auto p = FBrowserModelExt::profile(d.uuid);
        if (!p) {
            ++out.skipped; // hosted elsewhere: its profile is not here
            continue;
        }
        if (window)
            p->headless = !answer;
        else
            p->blockSource = answer;
        FBrowserModelExt::save(*p);
        ++out.ok;
    }
    return out;
}

QCoro::Task<Outcome> BrowserBatchState::label(QList<BrowserModel> devices, qint64 labelId)
{
    const std::weak_ptr<int> alive = m_alive;
    const DeviceCall call = [labelId](BrowserModel d) {
        d.label = labelId;
        return BrowserApi::apiBrowserChange(d);
    };
    const Outcome out = co_await eachDevice(std::move(devices), call, {}, false);
    if (!alive.expired())
        co_await Sync::syncAllBrowserDevice(5);
    co_return out;
}

QCoro::Task<Outcome> BrowserBatchState::launch(QList<BrowserModel> devices)
{
    const DeviceCall call = [](BrowserModel d) -> QCoro::Task<ApiResult> {
        const ApiResult r = co_await BrowserExt::launchBrowser(d, false);
        logger().info(QStringLiteral("launch:%1-%2-%3")
                          .arg(d.id)
                          .arg(r.ok ? QStringLiteral("true") : QStringLiteral("false"), r.msg));
        co_return r;
    };
    return eachDevice(std::move(devices), call, {}, false);
}

QCoro::Task<Outcome> BrowserBatchState::remove(QList<BrowserModel> devices)
{
    const std::weak_ptr<int> alive = m_alive;
    const Outcome out = co_await eachDevice(std::move(devices), BrowserExt::deleteDeviceNoTip, {}, true);
    if (!alive.expired())
        co_await Sync::syncAllBrowserDevice(5);
    co_return out;
}
