// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_state.h"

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
        apps[row].proxy = !apps[row].proxy;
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
