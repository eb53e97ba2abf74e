// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "risk_state.h"

#include "api/bus_api_batch.h"
#include "api/im_api.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

namespace {

QString duringOf(const RiskRules::Kind &kind)
{
    return kind.key + QStringLiteral("_during");
}

} // namespace

BrowserRiskState::BrowserRiskState(qint64 deviceId, QObject *parent)
    : QObject(parent)
    , m_device(deviceId)
    , m_config(RiskRules::defaults())
{
    readStored(false);
}

BrowserRiskState::~BrowserRiskState() = default;

QCoro::Task<PageAnswer<BrowserRiskBlockModel>> BrowserRiskState::fetch(qint64 deviceId, int page, int cacheAge)
{
    const ApiPage<BrowserRiskBlockModel> answer = co_await BusApi::apiBrowserRiskList(deviceId, page, cacheAge);
    co_return PageAnswer<BrowserRiskBlockModel>{answer.ok, answer.msg, answer.list, int(answer.total)};
}

QCoro::Task<ApiResult> BrowserRiskState::remove(QList<qint64> ids)
{
    return BusApi::apiBrowserRiskDel(std::move(ids));
}

void BrowserRiskState::readStored(bool keepWhenEmpty)
{
    const std::optional<BrowserModel> device = Boxes::browsers().find(m_device);
    m_present = bool(device);
    m_target = device ? device->target : 0;
    if (device && !device->riskBlockConfig.isEmpty())
        m_config = RiskRules::fromStored(device->riskBlockConfig);
    else if (!keepWhenEmpty)
        m_config = RiskRules::defaults();
}

QList<const RiskRules::Kind *> BrowserRiskState::shownKinds() const
{
    return m_present ? RiskRules::cardsOf(m_target) : QList<const RiskRules::Kind *>();
}

QJsonObject BrowserRiskState::values() const
{
    QJsonObject out;
    for (const RiskRules::Kind *k : shownKinds()) {
        out.insert(k->key, double(m_config.*k->count));
        out.insert(duringOf(*k), double(m_config.*k->interval));
    }
    return out;
}

BrowserRiskConfigModel BrowserRiskState::with(const QJsonObject &typed) const
{
    BrowserRiskConfigModel out = m_config;
    for (const RiskRules::Kind &k : RiskRules::kinds()) {
        if (typed.contains(k.key))
            out.*k.count = qint64(typed.value(k.key).toDouble());
        if (typed.contains(duringOf(k)))
            out.*k.interval = qint64(typed.value(duringOf(k)).toDouble());
    }
    return out;
}

QCoro::Task<ApiResult> BrowserRiskState::save(qint64 deviceId, BrowserRiskConfigModel rules)
{
    return ImApi::apiBrowserRiskBlockConfigUpdate(deviceId, std::move(rules));
}

QCoro::Task<bool> BrowserRiskState::refresh()
{
    const std::weak_ptr<int> alive = m_alive;
    co_await Sync::browserChange(m_device, 0);
    if (alive.expired())
        co_return false;
    readStored(true);
    co_return true;
}
