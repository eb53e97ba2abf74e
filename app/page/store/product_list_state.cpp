// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_list_state.h"

#include "api/bus_api_facebook.h"

namespace ProductListState {

QCoro::Task<ApiResult> remove(QList<FbSkuModel> rows)
{
    QList<qint64> ids;
    for (const FbSkuModel &p : rows)
        ids << p.id;
    co_return co_await BusApi::apiFbProductDel(ids);
}

} // namespace ProductListState
