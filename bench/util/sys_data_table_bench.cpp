// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The shared table with 2,000 rows: building and first painting it, and scrolling through every
// row of it with a repaint at each step. Runs on the offscreen platform.

#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"
#include "widget_bench_main.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

struct Row : SelectModel
{
    int id = 0;
    QString name;
    QString phone;
    QString note;
};

constexpr int RowCount = 2000;

QList<Row> makeRows()
{
    QList<Row> rows;
    rows.reserve(RowCount);
    for (int i = 0; i < RowCount; ++i)
        rows.append(Row{{i % 5 == 0}, i, QStringLiteral("Account %1").arg(i), QStringLiteral("+852 9%1").arg(1000000 + i),
                        QStringLiteral("Collected from group %1, last active %2 days ago").arg(i % 97).arg(i % 30)});
    return rows;
}

QList<SysColumn> columns()
{
    return {{QStringLiteral("ID"), true, SysColumn::Size::Small, 80},
            {QStringLiteral("Name"), false, SysColumn::Size::Medium, {}},
            {QStringLiteral("Phone"), false, SysColumn::Size::Medium, {}},
            {QStringLiteral("Note"), false, SysColumn::Size::Large, {}}};
}

QVariant cell(const Row &row, int column, int role)
{
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case 0:
        return row.id;
    case 1:
        return row.name;
    case 2:
        return row.phone;
    default:
        return row.note;
    }
}

void BuildAndPaint(benchmark::State &state)
{
    QList<Row> rows = makeRows();
    for (auto _ : state) {
        SysRowsModel<Row> model(&rows, columns(), &cell);
        SysDataTable table;
        table.setModel(&model);
        table.setRowHeight(60);
        table.resize(1400, 700);
        table.show();
        const QPixmap frame = table.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["rows"] = RowCount;
}
BENCHMARK(BuildAndPaint)->Unit(benchmark::kMillisecond);

void ScrollThroughAllRows(benchmark::State &state)
{
    QList<Row> rows = makeRows();
    SysRowsModel<Row> model(&rows, columns(), &cell);
    SysDataTable table;
    table.setModel(&model);
    table.setRowHeight(60);
    table.resize(1400, 700);
    table.show();
    table.grab();
    QWidget *viewport = table.view()->viewport();
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = table.view()->verticalScrollBar();
    // A step of 120 pixels, as a mouse wheel notch scrolls.
    const int step = 120;
    int frames = 0;
    for (auto _ : state) {
        for (int value = 0; value <= bar->maximum(); value += step) {
            bar->setValue(value);
            viewport->render(&frame);
            ++frames;
        }
        bar->setValue(0);
    }
    state.counters["frames"] = frames / double(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(ScrollThroughAllRows)->Unit(benchmark::kMillisecond);

// Ticking the rows one by one, the heading painted after each tick as the screen does: linear
// when the heading keeps its "all ticked" state, quadratic when each paint counts the rows.
void TickRowsOneByOne(benchmark::State &state)
{
    const int count = int(state.range(0));
    QList<Row> all = makeRows();
    QList<Row> rows;
    for (int i = 0; i < count; ++i) {
        Row row = all.at(i % RowCount);
        row.selected = false;
        rows.append(row);
    }
    SysRowsModel<Row> model(&rows, columns(), &cell, true);
    SysDataTable table;
    table.setModel(&model);
    table.resize(1400, 700);
    table.show();
    QWidget *heading = table.view()->horizontalHeader()->viewport();
    QImage frame(heading->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int row = 0; row < count; ++row) {
            model.toggleRow(row);
            heading->render(&frame);
        }
    }
    state.counters["rows"] = count;
}
BENCHMARK(TickRowsOneByOne)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
