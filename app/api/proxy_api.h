// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/proxy_model.h"

#include <QCoro/QCoroTask>

// The company's proxy pool. A list page's total counts the whole pool, not the page.
namespace ProxyApi {

QCoro::Task<ApiPage<ProxyModel>> apiProxyList(qint64 page, qint64 rows, qint64 cacheSeconds);
QCoro::Task<ApiResult> apiProxyAdd(ProxyModel proxy);
QCoro::Task<ApiResult> apiProxyMod(ProxyModel proxy);
QCoro::Task<ApiResult> apiProxyDel(QList<qint64> ids);

} // namespace ProxyApi

// The proxy groups (served beside the device labels, hence the group's name). A successful list
// replaces the box `proxyGroup` with the groups it fetched.
namespace LabelApi {

QCoro::Task<ApiPage<ProxyGroupModel>> apiProxyGroupList(qint64 num = 1000, qint64 page = 1, qint64 sec = 2);
QCoro::Task<ApiResult> apiProxyGroupAdd(ProxyGroupModel group);
QCoro::Task<ApiResult> apiProxyGroupMod(ProxyGroupModel group);
QCoro::Task<ApiResult> apiProxyGroupDel(QList<qint64> ids);

} // namespace LabelApi
