// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/adv_models.h"
#include "util/text/clock.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The figures the statistics screens draw from the rows: totals over all rows, per day and per
// promotion task, the chart's points and the texts of money and ratios. Widget-free.
namespace AdvStats {

// The day key of a row: its local date "yyyy-MM-dd", "--" for no day.
QString dayKey(qint64 day, const Tools::Clock &clock = Tools::Clock::system());

// Sums of cost, impressions, clicks and conversions, with the average click price, the
// conversions per click and the average conversion cost. A ratio without a divisor is not finite.
AdvChartModel countTotal(const QList<AdvChartModel> &rows);

struct ByDay
{
    QMap<QString, AdvChartModel> days; // day key -> that day's sums, click and conversion prices
    QStringList keys;                  // ascending: "--" first, then the dates in calendar order
};
ByDay countTotalByDay(const QList<AdvChartModel> &rows, const Tools::Clock &clock = Tools::Clock::system());

struct ByName
{
    QHash<QString, AdvChartModel> tasks; // task name -> summed cost and conversions
    QStringList ranking;                 // most conversions first; ties in order of first appearance
};
ByName countTotalByName(const QList<AdvChartModel> &rows);

// The figures the chart can draw, in the order of its segments.
struct Figure
{
    QString key;
    QString text; // the segment's fixed text
    double (*of)(const AdvChartModel &);
    bool whole = false; // a count: the axis steps by whole numbers
};
const QList<Figure> &figures();
const Figure &figure(const QString &key); // an unknown or empty key gives "cost"

struct Point
{
    int x = 0;
    double y = 0;
    bool defined = true; // false: the figure has no finite value that day (nothing is drawn)
    QString label;       // "MM-dd" in the current year, "yyyy-MM-dd" otherwise, "--" for no day
};
QList<Point> chartPoints(const ByDay &byDay, const QString &figureKey,
                         const Tools::Clock &clock = Tools::Clock::system());

// The chart's value axis: five ticks from 0 in a round step (1, 2 or 5 times a power of ten, at
// least 1 for a count) that reaches above the highest point by a tenth, each label with just the
// decimals the step needs. No two labels read alike, with data or without.
struct ValueAxis
{
    double top = 4;
    int ticks = 5;
    QString format = QStringLiteral("%.0f"); // printf form
};
ValueAxis valueAxis(double highest, bool whole);

// "$1258.50" (or "$ 1258.50" with the space); "--" for a value that is not finite.
QString money(double value, bool space);
// Two decimals; "--" for a value that is not finite.
QString fixed2(double value);
// The fraction as a percentage with two decimals: 0.015 -> "1.50%"; "--" when not finite.
QString percent(double fraction);

} // namespace AdvStats
