// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The batch screens' device chooser on its own at a large company's size: 500 and 5,000 browser
// devices over 300 labels, 200 and 2,000 phones. Each benchmark is what the operator does
// (opening the chooser, "Select all", choosing a label, one tick, what Submit reads), shown and
// painted on the offscreen platform; its counter "stall_ms" is the longest the window's thread
// stopped answering for it (StallProbe), which must stay under 100 ms and grow at most linearly
// with the size. Boxes in a temporary folder (LargeFleet).

#include "large_fleet.h"
#include "page/batch/batch_device_chooser.h"
#include "stall_probe.h"

#include <QListView>

#include <memory>

namespace {

const Batch::Spec &hostSpec()
{
    return *Batch::specOf(QStringLiteral("BrowserBetchHostPage"));
}

// The chooser as the screen shows it, at the right column's size.
std::unique_ptr<BatchDeviceChooser> shownChooser(const Batch::Spec &spec, qint64 platform)
{
    auto chooser = std::make_unique<BatchDeviceChooser>(spec, platform);
    chooser->resize(760, 800);
    chooser->devices().open();
    chooser->show();
    return chooser;
}

// The program's first view loads the fonts, styles and icons once: shown and painted before the
// openings are measured.
void warmUp()
{
    std::unique_ptr<BatchDeviceChooser> first;
    StallProbe::longestGap([&] { first = shownChooser(hostSpec(), 2); });
}

void report(benchmark::State &state, double worst, int rows)
{
    state.counters["stall_ms"] = worst;
    state.counters["rows"] = rows;
}

// Opening: the list read from the boxes, the first ticks, the first screen painted.
void ChooserOpen(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    double worst = 0;
    int rows = 0;
    warmUp();
    for (auto _ : state) {
        std::unique_ptr<BatchDeviceChooser> chooser;
        worst = std::max(worst, StallProbe::longestGap([&] { chooser = shownChooser(hostSpec(), 2); }));
        rows = chooser->devices().size();
    }
    report(state, worst, rows);
}
BENCHMARK(ChooserOpen)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(5);

void ChooserSelectAll(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchDeviceChooser> chooser = shownChooser(hostSpec(), 2);
    double worst = 0;
    bool on = false;
    for (auto _ : state) {
        worst = std::max(worst, StallProbe::longestGap([&] { chooser->devices().setSelectAll(on = !on); }));
    }
    report(state, worst, chooser->devices().size());
}
BENCHMARK(ChooserSelectAll)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(10);

// One label chosen, then none again: the list read anew each time.
void ChooserLabel(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchDeviceChooser> chooser = shownChooser(hostSpec(), 2);
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const QList<qint64> labels = turn++ % 2 ? QList<qint64>{} : QList<qint64>{7};
        worst = std::max(worst, StallProbe::longestGap([&] { chooser->devices().chooseLabels(labels); }));
    }
    report(state, worst, chooser->devices().size());
}
BENCHMARK(ChooserLabel)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(10);

void ChooserTick(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchDeviceChooser> chooser = shownChooser(hostSpec(), 2);
    double worst = 0;
    int row = 0;
    for (auto _ : state) {
        const int at = row++ % 20;
        worst = std::max(worst, StallProbe::longestGap([&] { chooser->devices().toggle(at); }));
    }
    report(state, worst, chooser->devices().size());
}
BENCHMARK(ChooserTick)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(20);

// What Submit reads of the chooser: the ticked devices in list order.
void ChooserTickedDevices(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchDeviceChooser> chooser = shownChooser(hostSpec(), 2);
    chooser->devices().setSelectAll(true);
    double worst = 0;
    qsizetype ticked = 0;
    for (auto _ : state) {
        worst = std::max(worst, StallProbe::longestGap([&] { ticked = chooser->devices().tickedBrowsers().size(); }));
    }
    report(state, worst, int(ticked));
}
BENCHMARK(ChooserTickedDevices)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(10);

// The phone chooser opened over 200 and 2,000 phones.
void PhoneChooserOpen(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    const Batch::Spec &phones = *Batch::specOf(QStringLiteral("AndroidBetchCommentPage"));
    double worst = 0;
    int rows = 0;
    warmUp();
    for (auto _ : state) {
        std::unique_ptr<BatchDeviceChooser> chooser;
        worst = std::max(worst, StallProbe::longestGap([&] { chooser = shownChooser(phones, 0); }));
        rows = chooser->devices().size();
    }
    report(state, worst, rows);
}
BENCHMARK(PhoneChooserOpen)->Arg(LargeFleet::Phones / 10)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, LargeFleet::fillBoxes);
}
