// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ftag_api.h"

#include "api_calls.h"
#include "api_path.h"

#include "model/four_key_record.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FtagApi {

QCoro::Task<ApiPage<FtagModel>> apiFtagList(qint64 page, qint64 num, qint64 sec)
{
    ApiPage<FtagModel> tags = co_await Api::getPage<FtagModel>(Api::path("/ftag/list", page, num), sec);
    // Only a listing that holds every one of them may stand for the stored set; a later page or a
    // page shorter than the total adds its tags and drops none of the others.
    if (tags.ok) {
        QList<QPair<qint64, FtagModel>> entries;
        for (const FtagModel &t : std::as_const(tags.list))
            entries.append({t.id, t});
        if (page <= 1 && tags.list.size() >= tags.total)
            Boxes::ftags().replaceAll(entries);
        else
            Boxes::ftags().putAll(entries);
    }
    co_return tags;
}

QCoro::Task<ApiResult> apiFtagAdd(FtagModel item)
{
    co_return co_await Api::postPlain(QStringLiteral("/ftag/add"), FourKey::toJsonText(item));
}

QCoro::Task<ApiResult> apiFtagMod(FtagModel item)
{
    co_return co_await Api::postPlain(QStringLiteral("/ftag/mod"), FourKey::toJsonText(item));
}

QCoro::Task<ApiResult> apiFtagDel(QList<qint64> ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    const QJsonValue body(QJsonObject{{QStringLiteral("ids"), list}});
    co_return co_await Api::postPlain(QStringLiteral("/ftag/delete"), body);
}

} // namespace FtagApi
