// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Sync {

// Lists the local model server's models into `aiModels`, in the server's order. When the server
// cannot be reached or refuses, nothing is stored and the failure comes back; an answer without a
// `models` list stores nothing either.
QCoro::Task<ApiResult> syncModels();

// A size in bytes as the model list shows it: divided by 1024 while at least 1024, at most eight
// times, with two decimals, a blank and the unit reached ("1.50 KB").
QString modelSizeText(double bytes);

} // namespace Sync
