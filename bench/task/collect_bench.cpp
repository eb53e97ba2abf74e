// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Lead collection's heavy paths: exporting 200,000 collected rows into a workbook (time, the
// process's peak memory, and the longest pause of the window's event loop while it runs), and
// scrolling a result list of 10,000 rows with a repaint at each step. Offscreen platform.

#include "../util/widget_bench_main.h"
#include "kit/collect/collect_export.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr qint64 CollectBenchExportRows = 200000;
constexpr int CollectBenchListRows = 10000;

CollectRow collectBenchRow(qint64 n)
{
    CollectRow row;
    const QString who = QStringLiteral("lead.%1").arg(n);
    row.json = {{"id", n},
                {"uid", 1},
                {"desc", QStringLiteral("Family restaurant, open daily 10:00-22:00, delivery in the city %1").arg(n % 97)},
                {"device_id", 3},
                {"at", 1'800'000'000 + n},
                {"search", QStringLiteral("https://www.facebook.com/pages/demo%1").arg(n % 1000)},
                {"website", QStringLiteral("https://%1.example.com").arg(who)},
                {"whatsapp", QStringLiteral("+60 12 555 %1").arg(n % 10000)},
                {"email", who + QStringLiteral("@example.com")},
                {"tiktok", QLatin1Char('@') + who},
                {"instagram", QLatin1Char('@') + who},
                {"phone", QStringLiteral("+60 3 %1").arg(10000000 + n)},
                {"account", QStringLiteral("Lead %1").arg(n)}};
    return row;
}

// A page of the export as the back-end gives it, made here so the benchmark measures the writing.
QCoro::Task<ApiPage<CollectRow>> collectBenchPage(qint64 page)
{
    ApiPage<CollectRow> out{true, {}, CollectBenchExportRows, {}};
    const qint64 first = (page - 1) * CollectApi::ExportPageSize;
    for (qint64 n = first; n < qMin(first + CollectApi::ExportPageSize, CollectBenchExportRows); ++n)
        out.list.append(collectBenchRow(n));
    co_return out;
}

double collectBenchPeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void ExportRowsToWorkbook(benchmark::State &state)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_page_contact"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leads.xlsx"));
    qint64 longestPauseMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // The window's event loop ticks every 10 ms while the export runs; the longest gap between
        // two ticks is how long the window could not answer.
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestPauseMs = qMax(longestPauseMs, sinceTick.restart());
        });
        ticker.start(10);
        const CollectExport::Outcome outcome = QCoro::waitFor(
            CollectExport::run(*kind, &collectBenchPage, path, std::make_shared<CollectExport::Control>()));
        ticker.stop();
        if (outcome.state != CollectExport::Outcome::Written || outcome.rows != CollectBenchExportRows)
            state.SkipWithError("the export did not write every row");
        bytes = QFileInfo(path).size();
    }
    state.counters["rows"] = double(CollectBenchExportRows);
    state.counters["file_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = collectBenchPeakMiB();
    state.counters["longest_pause_ms"] = double(longestPauseMs);
}
BENCHMARK(ExportRowsToWorkbook)->Unit(benchmark::kMillisecond)->Iterations(2);

void ScrollResultList(benchmark::State &state)
{
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("facebook_page_contact"));
    QList<CollectRow> rows;
    rows.reserve(CollectBenchListRows);
    for (int n = 0; n < CollectBenchListRows; ++n)
        rows.append(collectBenchRow(n));
    SysRowsModel<CollectRow> model(&rows, kind->columns);
    SysDataTable table;
    table.setModel(&model);
    table.setRowHeight(kind->rowHeight);
    table.resize(1400, 700);
    table.show();
    table.grab();
    QWidget *viewport = table.view()->viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = table.view()->verticalScrollBar();
    const int step = 120; // one mouse wheel notch
    int frames = 0;
    for (auto _ : state) {
        for (int value = 0; value <= bar->maximum(); value += step) {
            bar->setValue(value);
            viewport->render(&frame);
            ++frames;
        }
        bar->setValue(0);
    }
    state.counters["rows"] = CollectBenchListRows;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(ScrollResultList)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
