// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_api.h"

#include "api_calls.h"
#include "api_path.h"

#include "model/four_key_record.h"
#include "model/record_json_text.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace LabelApi {

QCoro::Task<ApiPage<LabelModel>> apiLabelList(qint64 page, qint64 rows, qint64 sec)
{
    ApiPage<LabelModel> labels = co_await Api::getPage<LabelModel>(Api::path("/label/list", page, rows), sec);
    // Only a listing that holds every one of them may stand for the stored set; a later page or a
    // page shorter than the total adds its labels and drops none of the others.
    if (labels.ok) {
        QList<QPair<qint64, LabelModel>> entries;
        for (const LabelModel &l : std::as_const(labels.list))
            entries.append({l.id, l});
        if (page <= 1 && labels.list.size() >= labels.total)
            Boxes::labels().syncAll(entries);
        else
            Boxes::labels().putAll(entries);
    }
    co_return labels;
}

QCoro::Task<ApiResult> apiLabelAdd(LabelModel item)
{
    co_return co_await Api::postPlain(QStringLiteral("/label/add"), FourKey::toJsonText(item));
}

QCoro::Task<ApiResult> apiLabelMod(LabelModel item)
{
    co_return co_await Api::postPlain(QStringLiteral("/label/mod"), FourKey::toJsonText(item));
}

QCoro::Task<ApiResult> apiLabelDel(QList<qint64> ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    const QJsonValue body(QJsonObject{{QStringLiteral("ids"), list}});
    co_return co_await Api::postPlain(QStringLiteral("/label/delete"), body);
}

} // namespace LabelApi

namespace AdvLabelApi {

QCoro::Task<ApiResult> apiAdvLabelAdd(LabelModel label)
{
    co_return co_await Api::postPlain(QStringLiteral("/adv_label/add"), FourKey::toJsonText(label));
}

QCoro::Task<ApiResult> apiAdvLabelMod(LabelModel label)
{
    co_return co_await Api::postPlain(QStringLiteral("/adv_label/mod"), FourKey::toJsonText(label));
}

} // namespace AdvLabelApi
