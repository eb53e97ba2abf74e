// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chart_day.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// What the TikTok account statistics know and do, without a window: the days to choose from, the
// chosen day and the figures shown for it. A load that waits finds the object gone when it was
// deleted meanwhile and changes nothing.
class TikTokChartState : public QObject
{
    Q_OBJECT
public:
    // `now` in Unix seconds: the day of it is the one chosen first.
    explicit TikTokChartState(qint64 now, QObject *parent = nullptr);
    ~TikTokChartState() override;

    // How a day is read; the back-end by default (tests and benchmarks give their own).
    using Loader = std::function<QCoro::Task<ChartDay::Loaded>(qint64 dayStart, int cacheAge)>;
    void setLoader(Loader loader) { m_loader = std::move(loader); }
    static QCoro::Task<ChartDay::Loaded> loadFromBackEnd(qint64 dayStart, int cacheAge);

    const QList<ChartDay::Day> &days() const { return m_days; }
    qint64 chosen() const { return m_chosen; }
    const ChartDay::Totals &totals() const { return m_totals; }
    const QList<TiktokAccountInfoModel> &accounts() const { return m_accounts; }
    const QList<TiktokAccountVideoInfoModel> &videos() const { return m_videos; }

    // The last 30 days up to the day of `now`, newest first.
    void listDays(qint64 now);
    // Chooses the day and reads it. Answers what was read only for the latest choice while the
    // state is still there: a slower answer for another day never replaces it. What was read is
    // not yet shown: `take` makes it so.
    QCoro::Task<std::optional<ChartDay::Loaded>> choose(qint64 dayStart, int cacheAge);
    // The day's figures become the ones shown.
    void take(const ChartDay::Loaded &day);

private:
    Loader m_loader;
    QList<ChartDay::Day> m_days;
    qint64 m_chosen = 0;
    ChartDay::Totals m_totals;
    QList<TiktokAccountInfoModel> m_accounts;
    QList<TiktokAccountVideoInfoModel> m_videos;
    int m_loads = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
