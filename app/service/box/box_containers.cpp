// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_containers.h"

#include "myt_sim_ext.h"
#include "util/store/boxes.h"

namespace {

ManagerOrders::Outcome outcome(const ApiResult &result)
{
    return ManagerOrders::Outcome{result.ok, result.msg, {}};
}

std::optional<AndroidModel> phoneOf(qint64 id)
{
    return Boxes::phones().find(id);
}

void closeLine(qint64 phoneId, const QString &action, const ApiResult &result)
{
    MytSimModelExt::addLaunchLine(MytSimModelExt::launchLine(phoneOf(phoneId), action, result.msg, result.ok ? 1 : 2));
}

} // namespace

BoxContainers &BoxContainers::instance()
{
    static BoxContainers containers;
    return containers;
}

bool BoxContainers::hosts(qint64 phoneId) const
{
    return phoneOf(phoneId).has_value();
}

QCoro::Task<ManagerOrders::Outcome> BoxContainers::start(qint64 phoneId)
{
    const ApiResult result = co_await MytSimModelExt::start(phoneId);
    closeLine(phoneId, QStringLiteral("Launch End"), result);
    co_return outcome(result);
}

QCoro::Task<ManagerOrders::Outcome> BoxContainers::stop(qint64 phoneId)
{
    const ApiResult result = co_await MytSimModelExt::stop(phoneId);
    closeLine(phoneId, QStringLiteral("Stop End"), result);
    co_return outcome(result);
}

QCoro::Task<ManagerOrders::Outcome> BoxContainers::startApp(qint64 phoneId, QString package)
{
    co_return outcome(co_await MytSimModelExt::startApp(phoneId, package));
}

QCoro::Task<ManagerOrders::Outcome> BoxContainers::stopApp(qint64 phoneId, QString package)
{
    co_return outcome(co_await MytSimModelExt::stopApp(phoneId, package));
}

QCoro::Task<ManagerOrders::Outcome> BoxContainers::rebootApp(qint64 phoneId, QString package)
{
    co_return outcome(co_await MytSimModelExt::rebotApp(phoneId, package));
}
