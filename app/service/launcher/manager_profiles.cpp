// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "manager_profiles.h"

#include "browser_ext_launch.h"
#include "fbrowser_model_ext.h"

namespace {

ManagerOrders::Outcome outcomeOf(const ApiResult &result)
{
    return {result.ok, result.msg, {}};
}

} // namespace

LocalBrowserProfiles &LocalBrowserProfiles::instance()
{
    static LocalBrowserProfiles profiles;
    return profiles;
}

bool LocalBrowserProfiles::hosts(const QString &uuid) const
{
    return FBrowserModelExt::profile(uuid).has_value();
}

QCoro::Task<ManagerOrders::Outcome> LocalBrowserProfiles::launch(QString uuid)
{
    const ApiResult result = co_await BrowserExt::launchLocal(uuid);
    co_return outcomeOf(result);
}

QCoro::Task<ManagerOrders::Outcome> LocalBrowserProfiles::stop(QString uuid)
{
    const ApiResult result = co_await BrowserExt::stopLocal(uuid);
    co_return outcomeOf(result);
}

QCoro::Task<ManagerOrders::Outcome> LocalBrowserProfiles::reset(QString uuid)
{
    const ApiResult result = co_await BrowserExt::resetLocal(uuid);
    co_return outcomeOf(result);
}
