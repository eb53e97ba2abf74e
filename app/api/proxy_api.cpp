// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_api.h"

#include "api_calls.h"
#include "model/four_key_record.h"
#include "model/record_json_text.h"
#include "api_path.h"

#include "model/record.h"
#include "util/box/box.h"
#include "util/store/boxes.h"

namespace {

struct IdsRequest
{
    QList<qint64> ids;
    MV_RECORD(IdsRequest, 0, MV_FIELD(ids, "ids", -1))
};

QCoro::Task<ApiResult> postIds(const char *path, QList<qint64> ids)
{
    const QByteArray body = Record::toJsonText(IdsRequest{std::move(ids)});
    co_return co_await Api::postPlain(QString::fromLatin1(path), body);
}

} // namespace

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
    co_return co_await postIds("/proxy/delete", std::move(ids));
}

} // namespace ProxyApi

namespace LabelApi {

QCoro::Task<ApiPage<ProxyGroupModel>> apiProxyGroupList(qint64 num, qint64 page, qint64 sec)
{
    ApiPage<ProxyGroupModel> groups =
        co_await Api::getPage<ProxyGroupModel>(Api::path("/proxy_group/list", page, num), sec);
    if (groups.ok) {
        QList<QPair<qint64, ProxyGroupModel>> entries;
        for (const ProxyGroupModel &g : std::as_const(groups.list))
            entries.append({g.id, g});
        // Only a list that holds every group replaces the box; a page of a longer one adds to it.
        if (page <= 1 && groups.list.size() >= groups.total)
            Boxes::proxyGroups().replaceAll(entries);
        else
            Boxes::proxyGroups().putAll(entries);
    }
    co_return groups;
}

QCoro::Task<ApiResult> apiProxyGroupAdd(ProxyGroupModel group)
{
    const QByteArray body = FourKey::toJsonText(group);
    co_return co_await Api::postPlain(QStringLiteral("/proxy_group/add"), body);
}

QCoro::Task<ApiResult> apiProxyGroupMod(ProxyGroupModel group)
{
    const QByteArray body = FourKey::toJsonText(group);
    co_return co_await Api::postPlain(QStringLiteral("/proxy_group/mod"), body);
}

QCoro::Task<ApiResult> apiProxyGroupDel(QList<qint64> ids)
{
    co_return co_await postIds("/proxy_group/delete", std::move(ids));
}

} // namespace LabelApi
