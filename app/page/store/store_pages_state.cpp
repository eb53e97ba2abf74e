// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "store_pages_state.h"

#include "api/browser_api.h"
#include "api/task_api.h"

namespace StorePagesState {

QCoro::Task<bool> readPublications(qint64 device, int cacheAge)
{
    const auto answer = co_await TaskApi::apiDezeTaskFbProductPublishList(device, cacheAge);
    co_return answer.ok;
}

QCoro::Task<ApiResult> saveLocation(qint64 device, QString location)
{
    co_return co_await BrowserApi::apiBrowserLocation(device, location);
}

} // namespace StorePagesState
