// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ftag_api.h"

#include "api_calls.h"
#include "api_path.h"

#include "util/store/boxes.h"

namespace FtagApi {

QCoro::Task<ApiPage<FtagModel>> apiFtagList(qint64 page, qint64 num, qint64 sec)
{
    ApiPage<FtagModel> tags = co_await Api::getPage<FtagModel>(Api::path("/ftag/list", page, num), sec);
    if (tags.ok) {
        QList<QPair<qint64, FtagModel>> entries;
        for (const FtagModel &t : std::as_const(tags.list))
            entries.append({t.id, t});
        Boxes::ftags().replaceAll(entries);
    }
    co_return tags;
}

} // namespace FtagApi
