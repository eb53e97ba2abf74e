// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/adv/adv_chart_import.h"
#include "page/adv/adv_chart_stats.h"
#include "util/tables/xlsx_stream.h"
#include "util/text/time_format.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The statistics of a long range: the three aggregations and the chart's points over 10,000
// rows (ten times what one answer carries), beside a bare loop over the same rows that only sums
// them; and the reading of a 10,000-row workbook as the import reads it.
namespace {

Tools::Clock fixedClock()
{
    Tools::Clock c;
    c.zone = QTimeZone(QByteArrayLiteral("Asia/Singapore"));
    c.now = QDateTime(QDate(2025, 6, 1), QTime(12, 0), c.zone).toUTC();
    return c;
}

// Rows of 40 promotion tasks over a year of days.
QList<AdvChartModel> rows(int count)
{
    const Tools::Clock clock = fixedClock();
    QList<AdvChartModel> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        AdvChartModel r;
        r.id = i + 1;
        r.uid = 1002;
        r.name = QStringLiteral("task %1").arg(i % 40);
        r.day = Tools::firstMomentOf(QDate(2025, 1, 1).addDays(i % 365), clock.zone);
        r.cost = 10.5 + i % 97;
        r.show = 1000 + i % 5000;
        r.click = 10 + i % 300;
        r.change = i % 17;
        out << r;
    }
    return out;
}

void BM_BareSum(benchmark::State &state)
{
    const QList<AdvChartModel> data = rows(int(state.range(0)));
    for (auto _ : state) {
        double cost = 0;
        qint64 show = 0, click = 0, change = 0;
        for (const AdvChartModel &r : data) {
            cost += r.cost;
            show += r.show;
            click += r.click;
            change += r.change;
        }
        benchmark::DoNotOptimize(cost + double(show + click + change));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareSum)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Aggregate(benchmark::State &state)
{
    const QList<AdvChartModel> data = rows(int(state.range(0)));
    const Tools::Clock clock = fixedClock();
    for (auto _ : state) {
        const AdvChartModel total = AdvStats::countTotal(data);
        const AdvStats::ByDay byDay = AdvStats::countTotalByDay(data, clock);
        const AdvStats::ByName byName = AdvStats::countTotalByName(data);
        const QList<AdvStats::Point> points = AdvStats::chartPoints(byDay, QStringLiteral("clickPerCost"), clock);
        benchmark::DoNotOptimize(total.cost + double(byName.ranking.size() + points.size()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Aggregate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReadWorkbook(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stats.xlsx"));
    {
        XlsxStream book;
        if (!book.open(path, AdvChartImport::templateHeading(), 28)) {
            state.SkipWithError("the workbook could not be written");
            return;
        }
        for (int i = 0; i < state.range(0); ++i)
            book.addRow({QStringLiteral("task %1").arg(i % 40), 45646.0 + i % 365, 10.5 + i % 97, double(1000 + i % 5000),
                         double(10 + i % 300), double(i % 17)});
        book.close();
    }
    for (auto _ : state) {
        const AdvChartImport::Read read = AdvChartImport::readWorkbook(path, 1002, fixedClock());
        if (read.rows.size() != state.range(0))
            state.SkipWithError("not every row was read");
        benchmark::DoNotOptimize(read.rows.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadWorkbook)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
