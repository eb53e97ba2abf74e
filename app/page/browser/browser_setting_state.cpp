// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_setting_state.h"

#include "api/browser_api.h"
#include "api/label_api.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/boxes.h"

#include <QJsonDocument>

BrowserSettingState::BrowserSettingState(qint64 deviceId)
    : id(deviceId)
{
}

void BrowserSettingState::initState()
{
    record = Boxes::browsers().find(id);
    profile = record ? FBrowserModelExt::profile(record->uuid) : std::nullopt;
    const FBrowserModel p = profile.value_or(FBrowserModel{});
    home = profile ? p.home : QString();
    name = record ? record->name : QString();
    lang = p.lang;
    target = record ? record->target : 0;
    label = record ? record->label : 0;
    timezone = p.timezone;
    blockSource = p.blockSource;
    cookie = p.cookie;
    login = record ? record->login : QString();
    fixView = p.fixView;
    headless = p.headless;
    langsel = p.langsel;
    fillStartPage();
}

void BrowserSettingState::parseProxyInfo(const QList<ProxyModel> &pool)
{
    if (!record)
        return;
    QList<qint64> pre;
    for (const QString &piece : record->preProxyId.split(QLatin1Char(',')))
        pre << piece.toLongLong();
    preProxies.clear();
    for (const ProxyModel &p : pool) {
        if (p.id == record->proxyId && !proxy)
            proxy = p;
        if (pre.contains(p.id))
            preProxies << p;
    }
    m_proxyKnown = true;
    m_preProxiesKnown = true;
}

QCoro::Task<> BrowserSettingState::loadProxies()
{
    if (!record)
        co_return;
    const std::weak_ptr<int> alive = m_alive.token;
    const ApiPage<ProxyModel> pool = co_await ProxyApi::apiProxyList(1, 10000, 10);
    if (!alive.expired() && pool.ok)
        parseProxyInfo(pool.list);
}

QCoro::Task<> BrowserSettingState::loadLabels()
{
    co_await LabelApi::labels.list(1, 10000, 10);
}

void BrowserSettingState::fillStartPage()
{
    if (!profile || home.isEmpty())
        home = BrowserExt::startPage(target);
}

void BrowserSettingState::chooseLangMode(const QString &mode)
{
    langsel = mode;
    if (mode == QLatin1String("hand") && lang.isEmpty())
        lang = QStringLiteral("en-US");
}

void BrowserSettingState::chooseProxy(std::optional<ProxyModel> chosen)
{
    proxy = std::move(chosen);
    m_proxyKnown = true;
    if (profile)
        profile->proxy = proxy ? proxy->id : 0;
}

void BrowserSettingState::choosePreProxies(QList<ProxyModel> chosen)
{
    preProxies = std::move(chosen);
    m_preProxiesKnown = true;
}

qint64 BrowserSettingState::proxyId() const
{
    if (m_proxyKnown)
        return proxy ? proxy->id : 0;
    return profile ? profile->proxy : record ? record->proxyId : 0;
}

QString BrowserSettingState::preProxyText() const
{
    if (!m_preProxiesKnown)
        return profile ? profile->preProxy : record ? record->preProxyId : QString();
    QStringList ids;
    for (const ProxyModel &p : preProxies)
        ids << QString::number(p.id);
    return ids.join(QLatin1Char(','));
}

BrowserModel BrowserSettingState::changedRecord() const
{
    BrowserModel d = record.value_or(BrowserModel{});
    d.id = id;
    d.label = label;
    d.name = name;
    d.preProxyId = preProxyText();
    d.proxyId = proxyId();
    d.target = target;
    d.login = login;
    if (profile)
        d.uuid = profile->uuid;
    return d;
}

QCoro::Task<BrowserSettingState::Outcome> BrowserSettingState::change()
{
    if (name.isEmpty() || home.isEmpty())
        co_return Outcome{false, S::pifm()};
    if (!cookie.isEmpty()) {
        QJsonParseError error;
        QJsonDocument::fromJson(cookie.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            co_return Outcome{false, S::cookieErr()};
    }
    if (!profile) {
        // Without the stored record the back-end cannot be told which device this is.
        if (!record)
            co_return Outcome{false, S::pifm()};
        const BrowserModel changed = changedRecord();
        const ApiResult r = co_await BrowserApi::apiBrowserChange(changed);
        if (!r.ok)
            co_return Outcome{false, r.msg};
        co_return Outcome{true, S::success()};
    }
    FBrowserModel p = *profile;
    p.name = name;
    p.home = home;
    p.proxy = proxyId();
    p.preProxy = preProxyText();
    p.headless = headless;
    p.timezone = timezone;
    p.fixView = fixView;
    p.lang = lang;
    p.langsel = langsel;
    p.blockSource = blockSource;
    p.target = target;
    p.label = label;
    p.cookie = QString(cookie).replace(QStringLiteral("\"facebook.com\""), QStringLiteral("\".facebook.com\""));
    if (p.remote) {
        const BrowserModel changed = changedRecord();
        const std::weak_ptr<int> alive = m_alive.token;
        const ApiResult r = co_await BrowserApi::apiBrowserChange(changed);
        if (!r.ok) {
            if (!alive.expired())
                profile = p;
            co_return Outcome{false, r.msg};
        }
        if (!alive.expired())
            profile = p;
    } else {
        profile = p;
    }
    FBrowserModelExt::save(p);
    co_return Outcome{true, S::success()};
}

QCoro::Task<> BrowserSettingState::reloadDevice()
{
    co_await Sync::browserChange(id, 0);
}
