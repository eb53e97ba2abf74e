// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "websocket/manager_orders.h"

// The manager channel's way to the browser profiles this computer hosts: launch, stop and reset by
// uuid through the launcher. The channel holds the launch lock; a uuid without a local profile is
// not hosted here and is refused before any of these run.
class LocalBrowserProfiles final : public ManagerOrders::BrowserProfiles
{
public:
    static LocalBrowserProfiles &instance();

    bool hosts(const QString &uuid) const override;
    QCoro::Task<ManagerOrders::Outcome> launch(QString uuid) override;
    QCoro::Task<ManagerOrders::Outcome> stop(QString uuid) override;
    QCoro::Task<ManagerOrders::Outcome> reset(QString uuid) override;
};
