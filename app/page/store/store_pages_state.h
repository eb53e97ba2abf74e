// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QString>

// The calls of the product manager's panels and of the location form, without a window. They
// keep nothing between calls, so nothing can be gone when an answer comes.
namespace StorePagesState {

// Reads the account's waiting publications into the box (answers up to cacheAge seconds old
// will do); answers whether the read succeeded.
QCoro::Task<bool> readPublications(qint64 device, int cacheAge);
// Saves the account's Marketplace location.
QCoro::Task<ApiResult> saveLocation(qint64 device, QString location);

} // namespace StorePagesState
