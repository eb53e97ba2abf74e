// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_contact_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "generated/l10n.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace ContactApi {

QCoro::Task<ApiPage<WaContact>> apiWaContactList(qint64 numberId, qint64 page, qint64 gid, qint64 num, qint64 sec)
{
    return Api::getPage<WaContact>(Api::path("/bus/wa_contact/list", numberId, gid, page, num), sec);
}

} // namespace ContactApi

namespace Sync {

QCoro::Task<ApiResult> syncAllWaContactByNumber(qint64 numberId, qint64 cTime)
{
    QList<WaContact> all;
    for (qint64 page = 1; page <= WaContactMaxPages; ++page) {
        const ApiPage<WaContact> some = co_await ContactApi::apiWaContactList(numberId, page, -1, WaContactPage, cTime);
        if (!some.ok)
            co_return ApiResult{false, some.msg};
        if (some.list.isEmpty())
            break;
        all += some.list;
    }
    // A long-used installation's contacts are read once first asked for: stored once they are in.
    if (!Boxes::waContacts().isOpen() && !co_await Boxes::waContacts().whenOpen())
        co_return ApiResult{false, S::localDataUnreadable()};
    std::stable_sort(all.begin(), all.end(),
                     [](const WaContact &a, const WaContact &b) { return a.updateAt > b.updateAt; });
    QList<QPair<qint64, WaContact>> entries;
    entries.reserve(all.size());
    QList<qint64> ids;
    ids.reserve(all.size());
    for (const WaContact &c : std::as_const(all)) {
        entries.append({c.id, c});
        ids << c.id;
    }
    Boxes::waContacts().putAll(entries);
    const Settings::Key<QList<qint64>> list{Topic::waBusinessApiContacts(numberId), QList<qint64>()};
    list.set(ids);
    co_return ApiResult{true, QString()};
}

} // namespace Sync
