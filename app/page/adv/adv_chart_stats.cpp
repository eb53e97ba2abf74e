// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_chart_stats.h"

#include "util/text/time_format.h"

#include <cmath>

namespace AdvStats {
namespace {

// Turns statistics rows into what the screens draw. Rows are first summed, over the whole list,
// per day or per task, and the ratios are taken from the sums. chartPoints() then reads one figure
// per day out of a ByDay, and valueAxis() picks a scale for the highest value. A ratio without a
// divisor stays non-finite through the sums, and becomes this "--" or an undefined point at the
// very end. Day keys and chart labels have to be made with the same clock.
const QString NoDay = QStringLiteral("--");

// Adds the four counted fields and leaves the ratios alone, because ratios cannot be summed: 10
// for 1 click and 10 for 9 clicks make 20 / 10 = 2 per click, not the mean of 10 and 1.11.
void addUp(AdvChartModel &sum, const AdvChartModel &row)
{
    sum.cost += row.cost;
    sum.show += row.show;
    sum.click += row.click;
    sum.change += row.change;
}

// A plain floating-point quotient: a zero divisor gives an infinity or NaN, which the texts show as "--".
double over(double a, double b)
{
    return a / b;
}

} // namespace

QString dayKey(qint64 day, const Tools::Clock &clock)
{
    if (day == 0)
        return NoDay;
    // The zone decides the date: one and the same second can belong to two different days in two
    // zones.
    return QDateTime::fromSecsSinceEpoch(day, clock.zone).date().toString(QStringLiteral("yyyy-MM-dd"));
}

AdvChartModel countTotal(const QList<AdvChartModel> &rows)
{
    AdvChartModel total;
    for (const AdvChartModel &row : rows)
        addUp(total, row);
    total.clickCostPer = over(total.cost, double(total.click));
    total.changeRate = over(double(total.change), double(total.click));
    total.changeCostPer = over(total.cost, double(total.change));
    return total;
}

ByDay countTotalByDay(const QList<AdvChartModel> &rows, const Tools::Clock &clock)
{
    ByDay out;
    for (const AdvChartModel &row : rows)
        addUp(out.days[dayKey(row.day, clock)], row);
    // A second pass, since the prices are right only once a day's sums are complete. The
    // conversion rate is not set per day.
    for (auto it = out.days.begin(); it != out.days.end(); ++it) {
        it->clickCostPer = over(it->cost, double(it->click));
        it->changeCostPer = over(it->cost, double(it->change));
    }
    out.keys = out.days.keys(); // a QMap's keys are in ascending text order: "--" sorts before digits
    return out;
}

ByName countTotalByName(const QList<AdvChartModel> &rows)
{
    ByName out;
    QStringList order;
    for (const AdvChartModel &row : rows) {
        auto it = out.tasks.find(row.name);
        if (it == out.tasks.end()) {
            it = out.tasks.insert(row.name, AdvChartModel{});
            it->name = row.name;
            order << row.name;
        }
        // Impressions, clicks and ratios are not filled in here, so a task's entry is good for
        // cost and conversions alone.
        it->cost += row.cost;
        it->change += row.change;
    }
    // The stable sort keeps the order of first appearance among equals: A 3, B 5, C 3 gives B, A,
    // C.
    std::stable_sort(order.begin(), order.end(), [&](const QString &a, const QString &b) {
        return out.tasks.value(a).change > out.tasks.value(b).change;
    });
    out.ranking = order;
    return out;
}

const QList<Figure> &figures()
{
    // The first entry doubles as the fallback of figure(), so moving "cost" changes what an
    // unknown key draws.
    static const QList<Figure> list = {
        {QStringLiteral("cost"), QStringLiteral("广告花费"), [](const AdvChartModel &m) { return m.cost; }},
        {QStringLiteral("clickPerCost"), QStringLiteral("点击均价"), [](const AdvChartModel &m) { return m.clickCostPer; }},
        {QStringLiteral("changePerCost"), QStringLiteral("平均转化成本"),
         [](const AdvChartModel &m) { return m.changeCostPer; }},
        {QStringLiteral("show"), QStringLiteral("展示次数"), [](const AdvChartModel &m) { return double(m.show); }, true},
        {QStringLiteral("click"), QStringLiteral("点击次数"), [](const AdvChartModel &m) { return double(m.click); }, true},
        {QStringLiteral("change"), QStringLiteral("转化次数"), [](const AdvChartModel &m) { return double(m.change); }, true},
    };
    return list;
}

const Figure &figure(const QString &key)
{
    for (const Figure &f : figures())
        if (f.key == key)
            return f;
    return figures().first();
}

QList<Point> chartPoints(const ByDay &byDay, const QString &figureKey, const Tools::Clock &clock)
{
    const Figure &chosen = figure(figureKey);
    const int thisYear = clock.localNow().date().year();
    QList<Point> out;
    for (int i = 0; i < byDay.keys.size(); ++i) {
        const QString &key = byDay.keys.at(i);
        Point p;
        // x is the position among the keys, not a distance in time: two days a week apart still
        // stand side by side.
        p.x = i;
        p.y = chosen.of(byDay.days.value(key));
        p.defined = std::isfinite(p.y);
        // The point stays in the list with y at 0, so that positions keep matching the keys and no
        // infinity reaches the chart.
        if (!p.defined)
            p.y = 0;
        if (key == NoDay) {
            p.label = NoDay;
        } else {
            const qint64 at = Tools::dateToTimestamp(key, clock);
            const QDate date = QDateTime::fromSecsSinceEpoch(at, clock.zone).date();
            p.label = date.toString(date.year() == thisYear ? QStringLiteral("MM-dd") : QStringLiteral("yyyy-MM-dd"));
        }
        out << p;
    }
    return out;
}

ValueAxis valueAxis(double highest, bool whole)
{
    ValueAxis axis;
    // Five ticks have four gaps: a highest value of 100 wants 110 / 4 = 27.5 per gap. Nothing to
    // show, or a non-finite value, gives 0 and keeps step 1 and top 4.
    const double wanted = std::isfinite(highest) && highest > 0 ? highest * 1.1 / (axis.ticks - 1) : 0;
    double step = 1;
    int decimals = 0;
    // A count never gets a step below 1: 3 clicks want 0.825, which stays at 1.
    if (wanted > 0 && !(whole && wanted <= 1)) {
        // The smallest round step at least as large as the wanted one.
        const int exponent = int(std::floor(std::log10(wanted)));
        const double unit = std::pow(10.0, exponent);
        const double fraction = wanted / unit;
        // For 27.5 the unit is 10 and the fraction 2.75, so the step is 50 and the top 200.
        step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * unit;
        // A highest value of 0.5 wants 0.1375, giving step 0.2 and one decimal. The 1e-9 keeps a
        // rounding error in the logarithm of a step such as 0.1 from adding a decimal.
        if (step < 1)
            decimals = int(std::ceil(-std::log10(step) - 1e-9));
    }
    axis.top = step * (axis.ticks - 1);
    axis.format = QStringLiteral("%.%1f").arg(decimals);
    return axis;
}

QString fixed2(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : NoDay;
}

QString money(double value, bool space)
{
    if (!std::isfinite(value))
        return NoDay;
    return (space ? QStringLiteral("$ ") : QStringLiteral("$")) + QString::number(value, 'f', 2);
}

QString percent(double fraction)
{
    const double p = fraction * 100;
    return std::isfinite(p) ? QString::number(p, 'f', 2) + QLatin1Char('%') : NoDay;
}

} // namespace AdvStats
