// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_sync.h"

#include "android_api.h"
#include "api_box.h"
#include "api_path.h"
#include "api_read.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/list_order.h"

#include <QJsonArray>

#include <algorithm>

namespace AndroidKeys {

Settings::Key<qint64> watting(qint64 phoneId)
{
    return {Topic::androidWatting(phoneId), 0};
}

} // namespace AndroidKeys

namespace AndroidSync {

namespace {
ListOrder phoneLists;
} // namespace

std::optional<AndroidModel> phone(qint64 id)
{
    return Boxes::phones().find(id);
}

void sortPhones(QList<AndroidModel> &phones)
{
    std::stable_sort(phones.begin(), phones.end(), [](const AndroidModel &a, const AndroidModel &b) {
        if (a.mnum != b.mnum)
            return a.mnum < b.mnum;
        return a.name < b.name; // QString compares by UTF-16 code units
    });
}

QCoro::Task<ApiResult> syncAllAndroidDevice(qint64 cTime)
{
    const quint64 ticket = phoneLists.ask();
    ApiPage<AndroidModel> answer = co_await DeviceApi::apiAndroidList(cTime);
    if (!answer.ok)
        co_return ApiResult{false, answer.msg};
    if (!phoneLists.land(ticket, answer.fromCache))
        co_return ApiResult{true, answer.msg}; // a list asked later is stored already
    sortPhones(answer.list);
    QList<QPair<qint64, AndroidModel>> entries;
    QList<qint64> ids;
    for (const AndroidModel &p : std::as_const(answer.list)) {
        entries.append({p.id, p});
        ids << p.id;
    }
    Boxes::phones().syncAll(entries);
    if (AndroidKeys::androidIds.get() != ids)
        AndroidKeys::androidIds.set(ids);
    co_return ApiResult{true, answer.msg};
}

QCoro::Task<ApiResult> androidChange(qint64 id, qint64 cTime)
{
    if (id == 0)
        co_return ApiResult{false, QString()}; // no phone
    const auto answer = co_await DeviceApi::apiAndroidInfo(id, cTime);
    if (!answer.ok || !answer.value)
        co_return ApiResult{false, answer.msg};
    // Under the phone asked for: an answer without its id makes no phone of its own.
    Boxes::phones().put(id, *answer.value);
    co_return ApiResult{true, answer.msg};
}

QCoro::Task<ApiResult> androidWattingSync(qint64 id, qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/task/dmt", id, QStringLiteral("desc")), cTime);
    const auto read = Api::readValue(reply, [](const QJsonValue &data) {
        if (data.isArray())
            return qint64(data.toArray().size());
        return Api::integer(data);
    });
    if (!read.ok)
        co_return ApiResult{false, read.msg};
    AndroidKeys::watting(id).set(read.value);
    co_return ApiResult{true, read.msg};
}

} // namespace AndroidSync
