// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "label_api.h"

#include "api_calls.h"
#include "api_path.h"

#include "util/store/boxes.h"

namespace LabelApi {

QCoro::Task<ApiPage<LabelModel>> apiLabelList(qint64 page, qint64 rows, qint64 sec)
{
    ApiPage<LabelModel> labels = co_await Api::getPage<LabelModel>(Api::path("/label/list", page, rows), sec);
    if (labels.ok) {
        QList<QPair<qint64, LabelModel>> entries;
        for (const LabelModel &l : std::as_const(labels.list))
            entries.append({l.id, l});
        Boxes::labels().replaceAll(entries);
    }
    co_return labels;
}

} // namespace LabelApi
