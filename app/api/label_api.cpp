// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_api.h"

#include "four_key_calls.h"

namespace LabelApi {

QCoro::Task<ApiPage<LabelModel>> apiLabelList(qint64 page, qint64 rows, qint64 sec)
{
    return FourKeyCalls::list<LabelModel>("/label/list", Boxes::labels(), FourKeyCalls::Whole::Sync, page, rows, sec);
}

QCoro::Task<ApiResult> apiLabelAdd(LabelModel item)
{
    return FourKeyCalls::post(QStringLiteral("/label/add"), std::move(item));
}

QCoro::Task<ApiResult> apiLabelMod(LabelModel item)
{
    return FourKeyCalls::post(QStringLiteral("/label/mod"), std::move(item));
}

QCoro::Task<ApiResult> apiLabelDel(QList<qint64> ids)
{
    return FourKeyCalls::remove(QStringLiteral("/label/delete"), std::move(ids));
}

} // namespace LabelApi

namespace AdvLabelApi {

QCoro::Task<ApiResult> apiAdvLabelAdd(LabelModel label)
{
    return FourKeyCalls::post(QStringLiteral("/adv_label/add"), std::move(label));
}

QCoro::Task<ApiResult> apiAdvLabelMod(LabelModel label)
{
    return FourKeyCalls::post(QStringLiteral("/adv_label/mod"), std::move(label));
}

} // namespace AdvLabelApi
