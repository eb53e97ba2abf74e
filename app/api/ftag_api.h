// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include "model/ftag_model.h"

#include <QCoro/QCoroTask>

// The company's file tags. A successful list replaces the box `ftag` with the tags it fetched; a
// failure leaves the box as it was.
namespace FtagApi {

// GET /ftag/list/<page>/<num>.
QCoro::Task<ApiPage<FtagModel>> apiFtagList(qint64 page = 1, qint64 num = 1000, qint64 sec = 2);
// The add, change and delete calls leave the box as it is: the next list brings it up to date.
QCoro::Task<ApiResult> apiFtagAdd(FtagModel item);
QCoro::Task<ApiResult> apiFtagMod(FtagModel item);
QCoro::Task<ApiResult> apiFtagDel(QList<qint64> ids);

} // namespace FtagApi
