// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_chart_columns.h"

#include "adv_chart_stats.h"

namespace AdvChartColumns {
namespace {

using Row = AdvChartModel;

template<typename T, typename F>
Column<T> fixed(MessageText heading, F value, int width, bool numeric = false)
{
    Column<T> c = Cols::text<T>(heading, value, width);
    c.numeric = numeric;
    return c;
}

} // namespace

QList<Column<AdvChartModel>> rows()
{
    // Captureless lambdas: the headings are message texts that read the same in every language.
    return {
        Cols::id(&Row::id),
        fixed<Row>([] { return QStringLiteral("推广任务"); }, &Row::name, 120),
        fixed<Row>([] { return QStringLiteral("日期"); }, [](const Row &r) { return AdvStats::dayKey(r.day); }, 120),
        fixed<Row>([] { return QStringLiteral("广告花费"); }, [](const Row &r) { return AdvStats::money(r.cost, false); }, 110),
        fixed<Row>([] { return QStringLiteral("CPM"); }, [](const Row &r) { return AdvStats::money(r.cpm, false); }, 110),
        fixed<Row>([] { return QStringLiteral("展示数"); }, [](const Row &r) { return QString::number(r.show); }, 120),
        fixed<Row>([] { return QStringLiteral("点击数"); }, [](const Row &r) { return QString::number(r.click); }, 120),
        fixed<Row>([] { return QStringLiteral("点击率"); }, [](const Row &r) { return AdvStats::fixed2(r.clickRate); }, 120),
        fixed<Row>([] { return QStringLiteral("点击均价"); },
                   [](const Row &r) { return AdvStats::money(r.clickCostPer, false); }, 120),
        fixed<Row>([] { return QStringLiteral("转化数"); }, [](const Row &r) { return QString::number(r.change); }, 120),
        fixed<Row>([] { return QStringLiteral("转化率"); }, [](const Row &r) { return AdvStats::fixed2(r.changeRate); }, 120),
        fixed<Row>([] { return QStringLiteral("平均转化成本"); },
                   [](const Row &r) { return AdvStats::money(r.changeCostPer, false); }, 120),
        Cols::time([] { return QStringLiteral("创建时间"); }, &Row::createAt, 220),
    };
}

QList<Column<TaskRank>> ranking()
{
    return {
        fixed<TaskRank>([] { return QStringLiteral("排名"); }, [](const TaskRank &r) { return QString::number(r.rank); }, 40,
                        true),
        fixed<TaskRank>([] { return QStringLiteral("推广任务"); }, &TaskRank::name, 100), // fits the 440 of the band
        fixed<TaskRank>([] { return QStringLiteral("广告花费($)"); },
                        [](const TaskRank &r) { return AdvStats::money(r.cost, true); }, 110),
        fixed<TaskRank>([] { return QStringLiteral("转化数(次)"); },
                        [](const TaskRank &r) { return QString::number(r.change); }, 100),
    };
}

} // namespace AdvChartColumns
