// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/fb_sku_model.h"

#include <QCoro/QCoroTask>
#include <QList>

// The catalogue's calls without a window. They keep nothing between calls, so nothing can be
// gone when an answer comes.
namespace ProductListState {

// Deletes the products; the catalogue copy and the totals are read again by the list after it.
QCoro::Task<ApiResult> remove(QList<FbSkuModel> rows);

} // namespace ProductListState
