// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chart_day.h"
#include "tiktok_chart_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QTableWidget;

// The TikTok account statistics of one chosen day: the last 30 days to choose from, the day's
// totals, a chart of its accounts and its videos.
class TikTokAccountChart : public QWidget
{
    Q_OBJECT
public:
    explicit TikTokAccountChart(QWidget *parent = nullptr);

    // How a day is read; the back-end by default (tests and benchmarks give their own).
    using Loader = TikTokChartState::Loader;
    void setLoader(Loader loader) { m_state->setLoader(std::move(loader)); }
    static QCoro::Task<ChartDay::Loaded> loadFromBackEnd(qint64 dayStart, int cacheAge)
    {
        return TikTokChartState::loadFromBackEnd(dayStart, cacheAge);
    }

    TikTokChartState *state() const { return m_state; }
    const QList<ChartDay::Day> &days() const { return m_state->days(); }
    qint64 chosen() const { return m_state->chosen(); }
    const ChartDay::Totals &totals() const { return m_state->totals(); }
    const QList<TiktokAccountInfoModel> &accounts() const { return m_state->accounts(); }
    const QList<TiktokAccountVideoInfoModel> &videos() const { return m_state->videos(); }
    QListWidget *dayList() const { return m_dayList; }
    QTableWidget *videoTable() const { return m_videoTable; }
    QWidget *chartView() const { return m_chart; }
    // The value labels of the cards, in reading order.
    QList<QLabel *> cardValues() const { return m_values; }

    void initDay();
    QCoro::Task<> choose(qint64 dayStart, int cacheAge = 3600);
    QCoro::Task<> refresh();

    // Shows the given day's figures: the cards, the chart and the video table.
    void apply(const ChartDay::Loaded &day);

private:
    void drawChart();
    void setVideoHeaders();

    TikTokChartState *m_state;

    QListWidget *m_dayList = nullptr;
    QList<QLabel *> m_values;
    QWidget *m_chart = nullptr;
    QTableWidget *m_videoTable = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
