// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_state.h"

#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "service/box/myt_api.h"
#include "service/box/myt_sim_ext.h"

#include <generated/l10n.h>

#include <QStringList>

#include <algorithm>

QList<qint64> AndroidProxyState::preIds(const QString &preProxyId)
{
    QList<qint64> out;
    if (preProxyId.isEmpty())
        return out;
    for (const QString &piece : preProxyId.split(QLatin1Char(',')))
        out << piece.toLongLong();
    return out;
}

void AndroidProxyState::setApps(QList<AndroidAppModel> list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const AndroidAppModel &a, const AndroidAppModel &b) { return a.name < b.name; });
    for (AndroidAppModel &app : list)
        app.selected = app.proxy;
    apps = std::move(list);
}

void AndroidProxyState::applyPool(const QList<ProxyModel> &pool)
{
    for (const ProxyModel &p : pool)
        if (p.id == phone.proxyId) {
            target = p;
            break;
        }
    const QList<qint64> wanted = preIds(phone.preProxyId);
    pres.clear();
    for (const ProxyModel &p : pool)
        if (wanted.contains(p.id))
            pres << p;
}

void AndroidProxyState::setTarget(std::optional<ProxyModel> proxy)
{
    target = std::move(proxy);
    phone.proxyId = target ? target->id : 0;
}

void AndroidProxyState::setPres(QList<ProxyModel> list)
{
    pres = std::move(list);
    QStringList ids;
    for (const ProxyModel &p : std::as_const(pres))
        ids << QString::number(p.id);
    phone.preProxyId = ids.join(QLatin1Char(','));
}

void AndroidProxyState::toggle(qsizetype row)
{
    if (row >= 0 && row < apps.size())
        setProxied(row, !apps.at(row).proxy);
}

void AndroidProxyState::setProxied(qsizetype row, bool on)
{
    if (row < 0 || row >= apps.size())
        return;
    apps[row].proxy = on;
    apps[row].selected = on;
}

DeviceApi::ProxyApps AndroidProxyState::body() const
{
    DeviceApi::ProxyApps out;
    out.open = phone.proxyEnable;
    for (const AndroidAppModel &app : apps)
        if (app.proxy)
            out.appIds << app.id;
    out.proxyId = phone.proxyId;
    out.preProxys = phone.preProxyId;
    return out;
}

AndroidProxyWork::AndroidProxyWork(qint64 phoneId, QObject *parent)
    : QObject(parent)
    , m_id(phoneId)
{
}

AndroidProxyWork::~AndroidProxyWork() = default;

QCoro::Task<ApiResult> AndroidProxyWork::loadApps(qint64 cTime)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<AndroidAppModel> answer = co_await DeviceApi::apiAppList(m_id, cTime);
    if (!alive.expired() && answer.ok)
        m_state.setApps(answer.list);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> AndroidProxyWork::lookUpProxies(qint64 cTime)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<ProxyModel> pool = co_await ProxyApi::apiProxyList(1, 10000, cTime);
    if (!alive.expired() && pool.ok)
        m_state.applyPool(pool.list);
    co_return ApiResult{pool.ok, pool.msg};
}

QCoro::Task<ApiResult> AndroidProxyWork::save()
{
    co_return co_await DeviceApi::apiAndroidModProxyApps(m_id, m_state.body());
}

QCoro::Task<> AndroidProxyWork::rereadPhone()
{
    const std::weak_ptr<int> alive = m_alive;
    const qint64 id = m_id;
    co_await AndroidSync::androidChange(id, 0);
    if (alive.expired())
        co_return;
    if (const auto phone = AndroidSync::phone(id))
        m_state.phone = *phone;
}

QCoro::Task<ApiResult> AndroidProxyWork::syncApps()
{
    const ApiPage<AndroidAppModel> answer = co_await DeviceApi::apiFreshAppList(m_id);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> AndroidProxyWork::grant(QString package)
{
    const std::optional<MytSimModel> container = co_await MytSimModelExt::findContainer(m_state.phone);
    if (!container)
        co_return ApiResult{false, S::noDevice()};
    const ApiResult result = co_await MytApi::apiMytGrantAll(container->ip, container->fname, package);
    co_return ApiResult{result.ok, result.ok ? S::success() : result.msg};
}
