// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The device picker over 10,000 devices: the filters alone, the choice alone, and the open dialog
// ticking every shown row, unticking them, and changing a filter. Runs on the offscreen platform.

#include "../util/widget_bench_main.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/pick/pick_rules.h"
#include "kit/pick/picker_dialog.h"
#include "page/selector/selector_kinds.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

using Device = Pickable<BrowserModel>;
constexpr int DeviceCount = 10000;

QList<Device> makeDevices()
{
    QList<Device> out;
    out.reserve(DeviceCount);
    for (int i = 0; i < DeviceCount; ++i) {
        Device d;
        d.record.id = i + 1;
        d.record.uid = 1001;
        d.record.uuid = QStringLiteral("uuid-%1").arg(i);
        d.record.name = QStringLiteral("Device %1").arg(i);
        d.record.target = 1 + i % 17;
        d.record.block = i % 7 == 0;
        d.record.label = i % 5;
        out.append(std::move(d));
    }
    return out;
}

const QList<Device> &devices()
{
    static const QList<Device> all = makeDevices();
    return all;
}

void FilterDevices(benchmark::State &state)
{
    const Selectors::DeviceFilter filters[] = {{}, {0, -1, 2, 0}, {1, 1, 0, 3}, {-1, 0, 0, 0}};
    for (auto _ : state) {
        qsizetype kept = 0;
        for (const Selectors::DeviceFilter &filter : filters)
            for (const Device &d : devices())
                kept += filter.keeps(d.record, d.record.id % 2 == 0);
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * DeviceCount * 4);
}
BENCHMARK(FilterDevices)->Unit(benchmark::kMicrosecond);

void ChooseAllThenNone(benchmark::State &state)
{
    for (auto _ : state) {
        PickRules::Selection<Device> chosen;
        for (const Device &d : devices())
            chosen.add(QVariant(d.record.id), d);
        for (const Device &d : devices())
            chosen.remove(QVariant(d.record.id));
        benchmark::DoNotOptimize(chosen.records().size());
    }
}
BENCHMARK(ChooseAllThenNone)->Unit(benchmark::kMillisecond);

// The picker's own spec, fed from memory instead of the box: every device on one page.
PickerSpec<Device> spec()
{
    PickerSpec<Device> s = Selectors::browsers({1001, {}, false, 0});
    s.pageSize = DeviceCount;
    s.filters.removeLast(); // the label choices come from a call
    s.query = [](PickerQuery q) -> QCoro::Task<PageAnswer<Device>> {
        const Selectors::DeviceFilter filter{q.filters.value(0).toLongLong(), -1, q.filters.value(2).toLongLong(), 0};
        QList<Device> rows;
        for (const Device &d : devices())
            if (filter.keeps(d.record, false))
                rows << d;
        co_return Selectors::pageOf(rows, q.page, q.pageSize);
    };
    return s;
}

template<typename Condition>
void spinUntil(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void TickAllAndFilterInTheDialog(benchmark::State &state)
{
    QWidget window;
    window.resize(1200, 800);
    window.show();
    for (auto _ : state) {
        state.PauseTiming();
        QCoro::Task<std::optional<QList<Device>>> running = pick(&window, spec());
        PickerView *view = window.findChild<PickerView *>();
        spinUntil([&] { return view->table()->model()->rowCount() == DeviceCount; });
        state.ResumeTiming();

        view->table()->model()->toggleAll(); // every shown row ticked
        view->table()->model()->toggleAll(); // and unticked
        view->table()->model()->toggleAll();
        QComboBox *status = view->filterBoxes().at(0);
        status->setCurrentIndex(status->findData(qint64(0))); // normal only
        spinUntil([&] { return view->table()->model()->rowCount() < DeviceCount; });

        state.PauseTiming();
        PopupDialog::closeAll();
        spinUntil([&] { return running.isReady(); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(TickAllAndFilterInTheDialog)->Unit(benchmark::kMillisecond)->Iterations(3);


// One page change of a picker of 20,000 records on pages of 50, by what a load does to the
// choice (0: kept, 1: per load) and by the number of pre-selected ids: each change draws one page,
// whatever the number of pages behind it, of chosen records or of pre-selected ids.
struct PagedRow : SelectModel
{
    int id = 0;
};

void PageChangeByRule(benchmark::State &state)
{
    constexpr int Records = 20000;
    constexpr int PageRows = 50;
    const bool perLoad = state.range(0) == 1;
    const int preselected = int(state.range(1));
    PickerSpec<PagedRow> s;
    s.pageSize = PageRows;
    s.ticks = perLoad ? PickerTicks::PerLoad : PickerTicks::Kept;
    s.id = [](const PagedRow &r) { return QVariant(r.id); };
    s.columns = {{nullptr, [](const PagedRow &r) { return QString::number(r.id); }}};
    for (int i = 0; i < preselected; ++i)
        s.preselected << QVariant(Records - i); // on the last pages: never found, always counted
    s.query = [](PickerQuery q) -> QCoro::Task<PageAnswer<PagedRow>> {
        QList<PagedRow> rows;
        for (int i = 0; i < q.pageSize; ++i)
            rows << PagedRow{{}, (q.page - 1) * q.pageSize + i + 1};
        co_return PageAnswer<PagedRow>{true, {}, rows, Records};
    };
    QWidget window;
    window.resize(1200, 800);
    window.show();
    QCoro::Task<std::optional<QList<PagedRow>>> running = pick(&window, s);
    PickerView *view = window.findChild<PickerView *>();
    spinUntil([&] { return view->table()->model()->rowCount() == PageRows; });
    // Ticks on the first pages, so that a kept choice holds some.
    for (int page = 1; page <= 20; ++page) {
        view->table()->model()->toggleAll();
        view->pager()->nextButton()->click();
        spinUntil([&] { return view->pager()->page() == page + 1; });
    }
    int page = view->pager()->page();
    for (auto _ : state) {
        view->pager()->nextButton()->click();
        ++page;
        spinUntil([&] { return view->pager()->page() == page; });
        QCoreApplication::processEvents();
    }
    state.counters["chosen"] = double(view->countLabel()->text().section(QLatin1Char(' '), 0, 0).toInt());
    PopupDialog::closeAll();
    spinUntil([&] { return running.isReady(); });
}
BENCHMARK(PageChangeByRule)
    ->ArgsProduct({{0, 1}, {0, 1000, 10000}})
    ->ArgNames({"perLoad", "preselected"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
