// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "model/record.h"
#include "model/record_json_text.h"

namespace ProxyApi {

QCoro::Task<ApiPage<ProxyModel>> apiProxyList(qint64 page, qint64 rows, qint64 cacheSeconds)
{
    co_return co_await Api::getPage<ProxyModel>(Api::path("/proxy/list", page, rows), cacheSeconds);
}

QCoro::Task<ApiResult> apiProxyAdd(ProxyModel proxy)
{
    const QByteArray body = Record::toJsonText(proxy);
    co_return co_await Api::postPlain(QStringLiteral("/proxy/add"), body);
}

QCoro::Task<ApiResult> apiProxyMod(ProxyModel proxy)
{
    const QByteArray body = Record::toJsonText(proxy);
    co_return co_await Api::postPlain(QStringLiteral("/proxy/mod"), body);
}

QCoro::Task<ApiResult> apiProxyDel(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/proxy/delete"), Api::idsBody(ids));
}

} // namespace ProxyApi
