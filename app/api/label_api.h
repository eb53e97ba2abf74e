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
// The add, change and delete calls leave the box as it is: the next list brings it up to date.
QCoro::Task<ApiResult> apiLabelAdd(LabelModel item);
QCoro::Task<ApiResult> apiLabelMod(LabelModel item);
QCoro::Task<ApiResult> apiLabelDel(QList<qint64> ids);

} // namespace LabelApi

// The labels of the ad material: the same four fields as a device label, kept in no box.
namespace AdvLabelApi {

QCoro::Task<ApiResult> apiAdvLabelAdd(LabelModel label);
QCoro::Task<ApiResult> apiAdvLabelMod(LabelModel label);

} // namespace AdvLabelApi
