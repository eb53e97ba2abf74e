// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/label_model.h"

#include <QCoro/QCoroTask>

// The company's device labels. A successful list that holds every label replaces the box `label`
// with them; a page of a longer list adds its labels to the box, so that the labels of other pages
// stay known to the device screens.
namespace LabelApi {

QCoro::Task<ApiPage<LabelModel>> apiLabelList(qint64 page = 1, qint64 rows = 1000, qint64 sec = 2);
QCoro::Task<ApiResult> apiLabelAdd(LabelModel label);
QCoro::Task<ApiResult> apiLabelMod(LabelModel label);
QCoro::Task<ApiResult> apiLabelDel(QList<qint64> ids);

} // namespace LabelApi
