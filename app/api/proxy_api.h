// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "four_key_calls.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>

// The company's proxy pool. A list page's total counts the whole pool, not the page.
namespace ProxyApi {

QCoro::Task<ApiPage<ProxyModel>> apiProxyList(qint64 page, qint64 rows, qint64 cacheSeconds);
QCoro::Task<ApiResult> apiProxyAdd(ProxyModel proxy);
QCoro::Task<ApiResult> apiProxyMod(ProxyModel proxy);
QCoro::Task<ApiResult> apiProxyDel(QList<qint64> ids);

} // namespace ProxyApi

// The proxy groups under /proxy_group (served beside the device labels, hence the group's name). A
// successful list that holds every group replaces the box `proxyGroup` with them.
namespace LabelApi {

inline constexpr FourKeyCalls::Group<ProxyGroupModel> proxyGroups{"/proxy_group", &Boxes::proxyGroups,
                                                                  FourKeyCalls::Whole::Replace};

} // namespace LabelApi
