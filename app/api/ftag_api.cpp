// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ftag_api.h"

#include "four_key_calls.h"

namespace FtagApi {

QCoro::Task<ApiPage<FtagModel>> apiFtagList(qint64 page, qint64 num, qint64 sec)
{
    return FourKeyCalls::list<FtagModel>("/ftag/list", Boxes::ftags(), FourKeyCalls::Whole::Replace, page, num, sec);
}

QCoro::Task<ApiResult> apiFtagAdd(FtagModel item)
{
    return FourKeyCalls::post(QStringLiteral("/ftag/add"), std::move(item));
}

QCoro::Task<ApiResult> apiFtagMod(FtagModel item)
{
    return FourKeyCalls::post(QStringLiteral("/ftag/mod"), std::move(item));
}

QCoro::Task<ApiResult> apiFtagDel(QList<qint64> ids)
{
    return FourKeyCalls::remove(QStringLiteral("/ftag/delete"), std::move(ids));
}

} // namespace FtagApi
