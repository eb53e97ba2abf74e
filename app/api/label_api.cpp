// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_api.h"

#include "four_key_calls.h"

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
