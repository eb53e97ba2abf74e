// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ftag_api.h"

#include "api_calls.h"
#include "api_path.h"

#include "util/store/db_util.h"

namespace FtagApi {

QCoro::Task<ApiPage<FtagModel>> apiFtagList(qint64 page, qint64 num, qint64 sec)
{
    ApiPage<FtagModel> tags = co_await Api::getPage<FtagModel>(Api::path("/ftag/list", page, num), sec);
    if (tags.ok && DBUtil::instance && DBUtil::instance->ftag) {
        QList<QPair<QString, QVariant>> entries;
        for (const FtagModel &t : std::as_const(tags.list))
            entries.append({QString::number(t.id), QVariant::fromValue(t)});
        DBUtil::instance->ftag->replaceAll(entries);
    }
    co_return tags;
}

} // namespace FtagApi
