// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_clock.h"
#include "model/adv_models.h"
#include "model/record_json_text.h"
#include "page/adv/adv_chart_columns.h"
#include "page/adv/adv_chart_stats.h"
#include "util/text/time_format.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// "Now" in 2025.
Tools::Clock clock2025()
{
    return AdvTest::clockAt(QDate(2025, 6, 1), QTime(12, 0));
}

qint64 midnight(int y, int m, int d)
{
    return Tools::firstMomentOf(QDate(y, m, d), clock2025().zone);
}

AdvChartModel row(const QString &name, qint64 day, double cost, qint64 show, qint64 click, qint64 change)
{
    AdvChartModel r;
    r.name = name;
    r.uid = 1002;
    r.day = day;
    r.cost = cost;
    r.show = show;
    r.click = click;
    r.change = change;
    return r;
}

TEST(AdvChartRecord, ReadsTruncatesAndWritesEveryKeyInOrder)
{
    const AdvChartModel read = Record::fromJson<AdvChartModel>(
        QJsonDocument::fromJson(R"({"uid": 7.9, "name": "A", "show": 12.6, "cost": 1.25})").object());
    EXPECT_EQ(read.uid, 7);
    EXPECT_EQ(read.show, 12);
    EXPECT_DOUBLE_EQ(read.cost, 1.25);
    EXPECT_EQ(read.id, 0);
    EXPECT_EQ(read.createAt, 0);

    AdvChartModel made;
    made.name = QStringLiteral("T");
    made.uid = 5;
    const QByteArray text = Record::toJsonText(made);
    const QStringList keys = {"id", "uid", "name", "day", "cost", "cpm", "show", "click", "click_rate",
                              "click_cost_per", "change", "change_rate", "change_cost_per", "create_at"};
    qsizetype at = -1;
    for (const QString &key : keys) {
        const qsizetype next = text.indexOf('"' + key.toUtf8() + "\":");
        ASSERT_GT(next, at) << qPrintable(key) << " in " << text.constData();
        at = next;
    }
    EXPECT_EQ(QJsonDocument::fromJson(text).object().size(), keys.size());

    // Without its owner or task, or with either of another kind, a row is not read.
    for (const char *unread : {R"({"name": "A"})", R"({"uid": 1})", R"({"uid": 1, "name": null})",
                               R"({"uid": "1", "name": "A"})", R"({"uid": 1, "name": 5})"})
        EXPECT_ANY_THROW(Record::fromJson<AdvChartModel>(QJsonDocument::fromJson(unread).object())) << unread;
}

TEST(AdvStats, RankingKeepsFirstAppearanceOnTies)
{
    const QList<AdvChartModel> aFirst = {row("A", 1, 1, 0, 0, 3), row("B", 1, 2, 0, 0, 7), row("A", 2, 1, 0, 0, 4)};
    EXPECT_EQ(AdvStats::countTotalByName(aFirst).ranking, QStringList({"A", "B"}));
    const QList<AdvChartModel> bFirst = {row("B", 1, 2, 0, 0, 7), row("A", 1, 1, 0, 0, 3), row("A", 2, 1, 0, 0, 4)};
    const AdvStats::ByName byName = AdvStats::countTotalByName(bFirst);
    EXPECT_EQ(byName.ranking, QStringList({"B", "A"}));
    EXPECT_EQ(byName.tasks.value("A").change, 7);
    EXPECT_DOUBLE_EQ(byName.tasks.value("A").cost, 2);
    const QList<AdvChartModel> more = {row("A", 1, 1, 0, 0, 1), row("C", 1, 0, 0, 0, 9), row("B", 1, 0, 0, 0, 5)};
    EXPECT_EQ(AdvStats::countTotalByName(more).ranking, QStringList({"C", "B", "A"}));
}

TEST(AdvStats, TotalsAndTheirTexts)
{
    const AdvChartModel total = AdvStats::countTotal({row("A", 1, 1000, 50000, 120, 2), row("B", 1, 258.5, 12537, 80, 1)});
    EXPECT_DOUBLE_EQ(total.cost, 1258.5);
    EXPECT_EQ(total.show, 62537);
    EXPECT_EQ(total.click, 200);
    EXPECT_EQ(total.change, 3);
    EXPECT_EQ(AdvStats::percent(total.changeRate), "1.50%"); // conversions per click
    EXPECT_EQ(AdvStats::money(total.cost, true), "$ 1258.50");
    EXPECT_EQ(AdvStats::money(total.cost, false), "$1258.50");
    EXPECT_EQ(AdvStats::money(total.clickCostPer, true), "$ 6.29");

    // No clicks and no conversions: the ratios have no value and read "--", never "inf" or "nan".
    const AdvChartModel none = AdvStats::countTotal({row("A", 1, 10, 100, 0, 0)});
    EXPECT_EQ(AdvStats::money(none.clickCostPer, true), "--");
    EXPECT_EQ(AdvStats::percent(none.changeRate), "--");
    EXPECT_EQ(AdvStats::money(none.changeCostPer, false), "--");
    EXPECT_EQ(AdvStats::fixed2(0.0 / 0.0), "--");
    EXPECT_EQ(AdvStats::fixed2(0.125), "0.13");
}

// Five ticks in a round step above the highest point; their labels never repeat.
TEST(AdvStats, TheValueAxisStepsRoundAndLabelsDistinct)
{
    struct Case
    {
        double highest;
        bool whole;
        double top;
        const char *format;
    };
    const Case cases[] = {
        {0, false, 4, "%.0f"},     {0, true, 4, "%.0f"},       {3, true, 4, "%.0f"},      {3.7, true, 8, "%.0f"},
        {0.3, false, 0.4, "%.1f"}, {0.004, false, 0.008, "%.3f"}, {7, false, 8, "%.0f"}, {62537, true, 80000, "%.0f"},
        {std::nan(""), false, 4, "%.0f"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.highest);
        const AdvStats::ValueAxis axis = AdvStats::valueAxis(c.highest, c.whole);
        EXPECT_DOUBLE_EQ(axis.top, c.top);
        EXPECT_EQ(axis.format, QLatin1String(c.format));
        EXPECT_EQ(axis.ticks, 5);
        if (std::isfinite(c.highest))
            EXPECT_GE(axis.top, c.highest);
        QStringList labels;
        for (int i = 0; i < axis.ticks; ++i)
            labels << QString::asprintf(axis.format.toLatin1().constData(), axis.top * i / (axis.ticks - 1));
        EXPECT_EQ(labels.size(), QSet<QString>(labels.begin(), labels.end()).size()) << labels.join(' ').toStdString();
    }
}

TEST(AdvStats, DaysInCalendarOrderWithLabelsOfTheYear)
{
    const Tools::Clock clock = clock2025();
    const QList<AdvChartModel> rows = {row("A", midnight(2025, 1, 2), 30, 0, 10, 0), row("A", midnight(2024, 12, 31), 5, 0, 2, 1),
                                       row("B", midnight(2025, 1, 2), 10, 0, 10, 2), row("C", 0, 4, 0, 1, 0)};
    const AdvStats::ByDay byDay = AdvStats::countTotalByDay(rows, clock);
    EXPECT_EQ(byDay.keys, QStringList({"--", "2024-12-31", "2025-01-02"}));
    EXPECT_DOUBLE_EQ(byDay.days.value("2025-01-02").cost, 40);
    EXPECT_DOUBLE_EQ(byDay.days.value("2025-01-02").clickCostPer, 2);
    EXPECT_DOUBLE_EQ(byDay.days.value("2025-01-02").changeCostPer, 20);

    const QList<AdvStats::Point> cost = AdvStats::chartPoints(byDay, "cost", clock);
    ASSERT_EQ(cost.size(), 3);
    EXPECT_EQ(cost[0].label, "--");
    EXPECT_EQ(cost[1].label, "2024-12-31");
    EXPECT_EQ(cost[2].label, "01-02");
    EXPECT_EQ(cost[1].x, 1);
    EXPECT_DOUBLE_EQ(cost[2].y, 40);

    // A day without conversions has no conversion cost: its point is left out, its label stays.
    const QList<AdvStats::Point> perChange = AdvStats::chartPoints(byDay, "changePerCost", clock);
    EXPECT_FALSE(perChange[0].defined);
    EXPECT_TRUE(perChange[1].defined);
    EXPECT_DOUBLE_EQ(perChange[1].y, 5);
    // An unknown figure draws the spend.
    EXPECT_DOUBLE_EQ(AdvStats::chartPoints(byDay, "", clock)[2].y, 40);
}

TEST(AdvChartColumns, RowCellsShowStoredFigures)
{
    AdvChartModel r = row("汽车", 0, 1258.5, 62537, 5678, 236);
    r.cpm = 20.124;
    r.clickRate = 0.0908;
    const QList<Column<AdvChartModel>> columns = AdvChartColumns::rows();
    ASSERT_EQ(columns.size(), 13);
    auto cell = [&](int i) { return Columns::cell(columns.at(i), r, Qt::DisplayRole, -1).toString(); };
    EXPECT_EQ(columns.at(3).label(), "广告花费");
    EXPECT_EQ(cell(2), "--");
    EXPECT_EQ(cell(3), "$1258.50");
    EXPECT_EQ(cell(4), "$20.12");
    EXPECT_EQ(cell(7), "0.09");
    EXPECT_EQ(cell(12), "--");
}

} // namespace

#include "model/four_key_record.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/proxy_model.h"

namespace {

TEST(FourKeyRecord, LabelsTagsAndGroupsWriteTheSameFourKeys)
{
    const QByteArray expected = R"({"id":0,"name":"Spring \"A\"","create_at":0,"uid":7})";
    EXPECT_EQ(FourKey::toJsonText(FourKey::make<LabelModel>(QStringLiteral("Spring \"A\""), 7)), expected);
    EXPECT_EQ(FourKey::toJsonText(FourKey::make<FtagModel>(QStringLiteral("Spring \"A\""), 7)), expected);
    EXPECT_EQ(FourKey::toJsonText(FourKey::make<ProxyGroupModel>(QStringLiteral("Spring \"A\""), 7)), expected);
    LabelModel stored = FourKey::make<LabelModel>(QStringLiteral("x"), 3);
    stored.id = 12;
    stored.createAt = 1735689600;
    EXPECT_EQ(FourKey::toJsonText(stored), QByteArray(R"({"id":12,"name":"x","create_at":1735689600,"uid":3})"));
    // The generic writer of these records gives the same form.
    EXPECT_EQ(Record::toJsonText(stored), FourKey::toJsonText(stored));
}

} // namespace
