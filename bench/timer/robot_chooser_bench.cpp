// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The device chooser of the account robots ("Maintain Account") at a large company's size: the
// phone panel over 200 and 2,000 phones and the fingerprint-browser panel over 100 and 1,000
// Facebook devices (300 labels). Each benchmark is what the operator does: opening the panel
// (which a click in the robot shell's side menu does too), "Select all" on and off, a label chosen
// and taken off again, one tick. Shown and painted on the offscreen platform; the counter
// "stall_ms" is the longest the window's thread stopped answering for it (StallProbe): under
// 100 ms and growing at most linearly with the size. Boxes in a temporary folder (LargeFleet);
// the back-end address is a closed local port, so the panel's calls for its task kinds fail at once.

#include "../batch/large_fleet.h"
#include "../batch/stall_probe.h"
#include "page/timer/robot_panel.h"
#include "util/config/deployment.h"

#include <QListView>

#include <memory>

namespace {

constexpr qint64 PhoneSide = 1;
constexpr qint64 BrowserSide = 2;

std::unique_ptr<RobotPanel> shownPanel(qint64 side)
{
    auto panel = std::make_unique<RobotPanel>(QStringLiteral("DEZE_FACEBOOK_ROBOT"), side);
    panel->resize(1346, 722); // the robot screen's room in the window at 1,400 x 800
    panel->show();
    return panel;
}

void list(qint64 side, int n)
{
    if (side == PhoneSide)
        LargeFleet::listPhones(n);
    else
        LargeFleet::listDevices(n);
}

// The program's first panel loads the fonts, styles and icons once: shown and painted before the
// openings are measured.
void warmUp()
{
    std::unique_ptr<RobotPanel> first;
    StallProbe::longestGap([&] { first = shownPanel(PhoneSide); });
}

void report(benchmark::State &state, double worst, qsizetype rows)
{
    state.counters["stall_ms"] = worst;
    state.counters["rows"] = double(rows);
}

// Opening: the list read from the boxes and the first screen painted.
void RobotChooserOpen(benchmark::State &state)
{
    const qint64 side = state.range(0);
    list(side, int(state.range(1)));
    warmUp();
    double worst = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        std::unique_ptr<RobotPanel> panel;
        worst = std::max(worst, StallProbe::longestGap([&] { panel = shownPanel(side); }));
        rows = panel->devices().size();
    }
    report(state, worst, rows);
}

void RobotChooserSelectAll(benchmark::State &state)
{
    const qint64 side = state.range(0);
    list(side, int(state.range(1)));
    const std::unique_ptr<RobotPanel> panel = shownPanel(side);
    double worst = 0;
    bool on = false;
    for (auto _ : state)
        worst = std::max(worst, StallProbe::longestGap([&] { panel->setAllDevices(on = !on); }));
    report(state, worst, panel->devices().size());
}

// One label chosen, then none again: the list read anew each time.
void RobotChooserLabel(benchmark::State &state)
{
    const qint64 side = state.range(0);
    list(side, int(state.range(1)));
    const std::unique_ptr<RobotPanel> panel = shownPanel(side);
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const QList<qint64> labels = turn++ % 2 ? QList<qint64>{} : QList<qint64>{7, 8, 9};
        worst = std::max(worst, StallProbe::longestGap([&] { panel->setLabelFilter(labels); }));
    }
    report(state, worst, panel->devices().size());
}

void RobotChooserTick(benchmark::State &state)
{
    const qint64 side = state.range(0);
    list(side, int(state.range(1)));
    const std::unique_ptr<RobotPanel> panel = shownPanel(side);
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const RobotDevice &device = panel->devices().at(turn++ % 20);
        const qint64 id = device.id;
        const bool on = !device.selected();
        worst = std::max(worst, StallProbe::longestGap([&] { panel->setDeviceSelected(id, on); }));
    }
    report(state, worst, panel->devices().size());
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({PhoneSide, LargeFleet::Phones / 10})->Args({PhoneSide, LargeFleet::Phones});
    b->Args({BrowserSide, 100})->Args({BrowserSide, 1000});
    b->ArgNames({"side", "n"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(RobotChooserOpen)->Apply(sizes)->Iterations(5);
BENCHMARK(RobotChooserSelectAll)->Apply(sizes)->Iterations(10);
BENCHMARK(RobotChooserLabel)->Apply(sizes)->Iterations(10);
BENCHMARK(RobotChooserTick)->Apply(sizes)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // A closed port: the panel's calls fail at once instead of waiting on a host.
    qputenv("MV_API_HOST", "http://127.0.0.1:9");
    qputenv("MV_DIRECT_HOST", "http://127.0.0.1:9");
    return ListBench::run(argc, argv, [] {
        Deployment::setCurrent(Deployment::load({}));
        LargeFleet::fillBoxes();
    });
}
