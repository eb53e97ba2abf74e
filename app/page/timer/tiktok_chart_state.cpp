// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tiktok_chart_state.h"

#include "api/bus_api_service.h"

// Splits a change of day into two steps: choose records the day and awaits the loader, then take,
// given that answer, replaces both lists and recomputes the totals from them. Between the two,
// chosen already names the new day while the lists and totals are still the earlier day's.
TikTokChartState::TikTokChartState(qint64 now, QObject *parent)
    : QObject(parent)
    , m_loader(&TikTokChartState::loadFromBackEnd)
    , m_chosen(ChartDay::dayStart(now))
{
}

TikTokChartState::~TikTokChartState() = default;

QCoro::Task<ChartDay::Loaded> TikTokChartState::loadFromBackEnd(qint64 dayStart, int cacheAge)
{
    // Both lists are the chosen day's, a list whose call failed an empty one; the first failure's
    // message says why.
    ChartDay::Loaded out;
    out.start = dayStart;
    const ApiPage<TiktokAccountInfoModel> accounts = co_await BusApi::apiTiktokAccountChartList(dayStart, cacheAge);
    const ApiPage<TiktokAccountVideoInfoModel> videos = co_await BusApi::apiTiktokVideoChartList(dayStart, cacheAge);
    out.ok = accounts.ok && videos.ok;
    out.message = !accounts.ok ? accounts.msg : videos.msg;
    if (accounts.ok)
        out.accounts = accounts.list;
    if (videos.ok)
        out.videos = videos.list;
    co_return out;
}

void TikTokChartState::listDays(qint64 now)
{
    m_days = ChartDay::days(now);
}

QCoro::Task<std::optional<ChartDay::Loaded>> TikTokChartState::choose(qint64 dayStart, int cacheAge)
{
    m_chosen = dayStart;
    const std::weak_ptr<int> alive = m_alive;
    const int ticket = ++m_loads;
    // The copy keeps the function object alive through the wait, even if setLoader replaces the
    // member meanwhile.
    const Loader loader = m_loader;
    ChartDay::Loaded day = co_await loader(dayStart, cacheAge);
    // The weak pointer is tested first because m_loads is a member and cannot be read once the
    // object is gone. With tickets 1 and 2 under way m_loads is 2, so the answer to ticket 1 is
    // dropped.
    if (alive.expired() || ticket != m_loads)
        co_return std::nullopt;
    co_return day;
}

void TikTokChartState::take(const ChartDay::Loaded &day)
{
    m_accounts = day.accounts;
    m_videos = day.videos;
    m_totals = ChartDay::totals(m_accounts, m_videos);
}
