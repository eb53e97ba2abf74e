// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/label_model.h"

#include <QCoro/QCoroTask>

// The company's device labels. A successful list replaces the box `label` with the labels it
// fetched.
namespace LabelApi {

QCoro::Task<ApiPage<LabelModel>> apiLabelList(qint64 page = 1, qint64 rows = 1000, qint64 sec = 2);

} // namespace LabelApi
