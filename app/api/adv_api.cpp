// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_api.h"

namespace AdvChartApi {

QCoro::Task<ApiPage<AdvChartModel>> apiAdvChartListDate(qint64 start, qint64 end, qint64 sec)
{
    co_return co_await Api::getPage<AdvChartModel>(Api::path("/adv_chart/list", start, end, 1, 1000), sec);
}

QCoro::Task<ApiPage<AdvChartModel>> apiAdvChartListProxy(qint64 owner, qint64 page, qint64 sec)
{
    co_return co_await Api::getPage<AdvChartModel>(Api::path("/adv_chart/list", owner, page, ProxyPageSize), sec);
}

QCoro::Task<ApiResult> apiAdvChartAdd(AdvChartModel row)
{
    co_return co_await Api::postPlain(QStringLiteral("/adv_chart/add"), Record::toJsonText(row));
}

QCoro::Task<ApiResult> apiAdvChartDel(QList<qint64> ids)
{
    co_return co_await AdvCalls::del(QStringLiteral("/adv_chart"), ids);
}

} // namespace AdvChartApi

namespace AdvLabelApi {

QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelList(qint64 num, qint64 page, qint64 sec)
{
    co_return co_await Api::getPage<AdvLabelModel>(Api::path("/adv_label/list", page, num), sec);
}

QCoro::Task<ApiPage<AdvLabelModel>> apiAdvLabelListProxy(qint64 subUid)
{
    co_return co_await Api::getPage<AdvLabelModel>(Api::path("/adv_label/list", subUid, 1, 1000), 180);
}

QCoro::Task<ApiResult> apiAdvLabelDel(QList<qint64> ids)
{
    co_return co_await AdvCalls::del(QStringLiteral("/adv_label"), ids);
}

} // namespace AdvLabelApi
