// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/help_model.h"

#include <QCoro/QCoroTask>

// The help articles and notices the back-end publishes for this edition.
namespace HelpApi {

// Fetches the articles and keeps the shown ones in the settings (`help_ids`, `help_title` and
// `help_content_<id>`); the result lists every article, hidden ones too. On failure nothing
// changes.
QCoro::Task<ApiValue<QList<HelpModel>>> apiHelps(qint64 cTime);

} // namespace HelpApi
