// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_list_state.h"

#include "api/proxy_api.h"

ProxyListState::ProxyListState(QObject *parent)
    : QObject(parent)
{
}

ProxyListState::~ProxyListState() = default;

QCoro::Task<ApiPage<ProxyModel>> ProxyListState::fetch(int page, int pageSize, int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    ApiPage<ProxyModel> answer = co_await ProxyApi::apiProxyList(page, pageSize, cacheAge);
    if (!alive.expired() && m_group != 0)
        answer.list.removeIf([group = m_group](const ProxyModel &p) { return p.group != group; });
    co_return answer;
}

QCoro::Task<ApiResult> ProxyListState::remove(QList<qint64> ids)
{
    co_return co_await ProxyApi::apiProxyDel(ids);
}

QCoro::Task<> ProxyListState::fileInto(QList<ProxyModel> rows, qint64 group)
{
    for (ProxyModel proxy : rows) {
        proxy.group = group;
        proxy.selected = false;
        co_await ProxyApi::apiProxyMod(proxy);
    }
    co_await LabelApi::proxyGroups.list(1, 1000, 5);
}
