// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "chart_day.h"
#include "kit/list/card_list.h"
#include "tiktok_chart_state.h"
#include "video_card_delegate.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;

// The TikTok account statistics of one chosen day: the last 30 days to choose from, the day's
// totals and a card per video.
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
    CardList<TiktokAccountVideoInfoModel> *videoCards() const { return m_videos; }
    // The part of a video's card under pos of the cards' viewport.
    VideoCardPart partAt(const QPoint &pos) const;
    // The value labels of the cards, in reading order.
    QList<QLabel *> cardValues() const { return m_values; }

    void initDay();
    QCoro::Task<> choose(qint64 dayStart, int cacheAge = 3600);
    QCoro::Task<> refresh();

    // Shows the given day's figures: the totals and the video cards.
    void apply(const ChartDay::Loaded &day);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openPart(const TiktokAccountVideoInfoModel &video, VideoCardPart part);

    TikTokChartState *m_state;

    QListWidget *m_dayList = nullptr;
    QList<QLabel *> m_values;
    CardList<TiktokAccountVideoInfoModel> *m_videos = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
