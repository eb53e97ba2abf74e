// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "websocket/manager_orders.h"

// The manager channel's container orders carried out on the cloud-phone boxes: start and stop
// write the closing launch log line from their result.
class BoxContainers : public ManagerOrders::AndroidContainers
{
public:
    static BoxContainers &instance();

    bool hosts(qint64 phoneId) const override;
    QCoro::Task<ManagerOrders::Outcome> start(qint64 phoneId) override;
    QCoro::Task<ManagerOrders::Outcome> stop(qint64 phoneId) override;
    QCoro::Task<ManagerOrders::Outcome> startApp(qint64 phoneId, QString package) override;
    QCoro::Task<ManagerOrders::Outcome> stopApp(qint64 phoneId, QString package) override;
    QCoro::Task<ManagerOrders::Outcome> rebootApp(qint64 phoneId, QString package) override;
};
