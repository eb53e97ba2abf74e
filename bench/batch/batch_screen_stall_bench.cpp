// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The batch screen as the operator meets it at a large company's size: the whole screen opened
// over 500 and 5,000 browser devices (300 labels) and over 200 and 2,000 phones, then "Select
// all", a label, one tick; and a many-record picker field taking a picker's answer of 501 and
// 5,011 devices. Shown and painted on the offscreen platform; the counter "stall_ms" is the
// longest the window's thread stopped answering for each (StallProbe): under 100 ms, growing at
// most linearly with the size. The benchmarks go through the screen's own controls only, so they
// measure any way the chooser is built. Boxes in a temporary folder (LargeFleet); the back-end
// address is a closed local port, so the task kind a screen asks for fails at once.

#include "kit/pick/picker_field.h"
#include "large_fleet.h"
#include "page/batch/batch_pages.h"
#include "stall_probe.h"
#include "util/config/deployment.h"

#include <memory>

namespace {

constexpr char HostCommand[] = "DEZE_FACEBOOK_THUMB";
constexpr char PhoneCommand[] = "DEZE_TIKTOK_COMMENT";

const Batch::Spec &spec(const char *screen)
{
    return *Batch::specOf(QLatin1String(screen));
}

std::unique_ptr<BatchFrame> shownFrame(const char *screen, const char *command)
{
    auto frame = std::make_unique<BatchFrame>(spec(screen), QLatin1String(command));
    frame->resize(1280, 800);
    frame->show();
    return frame;
}

// The program's first screen loads the fonts, styles and icons once: shown and painted before the
// openings are measured.
void warmUp()
{
    std::unique_ptr<BatchFrame> first;
    StallProbe::longestGap([&] { first = shownFrame("BrowserBetchHostPage", HostCommand); });
}

void report(benchmark::State &state, double worst, qsizetype rows)
{
    state.counters["stall_ms"] = worst;
    state.counters["rows"] = double(rows);
}

void ScreenOpen(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    double worst = 0;
    qsizetype rows = 0;
    warmUp();
    for (auto _ : state) {
        std::unique_ptr<BatchFrame> frame;
        worst = std::max(worst, StallProbe::longestGap([&] { frame = shownFrame("BrowserBetchHostPage", HostCommand); }));
        rows = frame->listedIds().size();
    }
    report(state, worst, rows);
}
BENCHMARK(ScreenOpen)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScreenSelectAll(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchFrame> frame = shownFrame("BrowserBetchHostPage", HostCommand);
    double worst = 0;
    bool on = true;
    for (auto _ : state)
        worst = std::max(worst, StallProbe::longestGap([&] { frame->setSelectAll(on = !on); }));
    report(state, worst, frame->listedIds().size());
}
BENCHMARK(ScreenSelectAll)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(4);

// One label chosen, then none again.
void ScreenLabel(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchFrame> frame = shownFrame("BrowserBetchHostPage", HostCommand);
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const QList<qint64> labels = turn++ % 2 ? QList<qint64>{} : QList<qint64>{7};
        worst = std::max(worst, StallProbe::longestGap([&] { frame->chooseLabels(labels); }));
    }
    report(state, worst, frame->listedIds().size());
}
BENCHMARK(ScreenLabel)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(4);

void ScreenTick(benchmark::State &state)
{
    LargeFleet::listDevices(int(state.range(0)));
    const std::unique_ptr<BatchFrame> frame = shownFrame("BrowserBetchHostPage", HostCommand);
    double worst = 0;
    qint64 id = 10000;
    for (auto _ : state) {
        const qint64 at = id++;
        worst = std::max(worst, StallProbe::longestGap([&] { frame->setTicked(at, !frame->ticked().contains(at)); }));
    }
    report(state, worst, frame->listedIds().size());
}
BENCHMARK(ScreenTick)->Arg(500)->Arg(LargeFleet::Devices)->Unit(benchmark::kMillisecond)->Iterations(6);

void PhoneScreenOpen(benchmark::State &state)
{
    LargeFleet::listPhones(int(state.range(0)));
    double worst = 0;
    qsizetype rows = 0;
    warmUp();
    for (auto _ : state) {
        std::unique_ptr<BatchFrame> frame;
        worst = std::max(worst, StallProbe::longestGap([&] { frame = shownFrame("AndroidBetchCommentPage", PhoneCommand); }));
        rows = frame->listedIds().size();
    }
    report(state, worst, rows);
}
BENCHMARK(PhoneScreenOpen)->Arg(LargeFleet::Phones / 10)->Arg(LargeFleet::Phones)->Unit(benchmark::kMillisecond)->Iterations(3);

// A many-record picker field taking a picker's answer: the chips drawn, then emptied again.
void PickerFieldAnswer(benchmark::State &state)
{
    const int n = int(state.range(0));
    QStringList chips;
    for (int i = 0; i < n; ++i)
        chips << QStringLiteral("%1-Device %2").arg(10000 + i).arg(i);
    PickerField field(false, QStringLiteral("Devices"), QString());
    field.resize(400, 240);
    field.show();
    double worst = 0;
    int turn = 0;
    for (auto _ : state) {
        const QStringList shown = turn++ % 2 ? QStringList{} : chips;
        worst = std::max(worst, StallProbe::longestGap([&] { field.setChips(shown); }));
    }
    report(state, worst, n);
}
BENCHMARK(PickerFieldAnswer)->Arg(501)->Arg(5011)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    // A closed port: the screens' calls fail at once instead of waiting on a host.
    qputenv("MV_API_HOST", "http://127.0.0.1:9");
    qputenv("MV_DIRECT_HOST", "http://127.0.0.1:9");
    return ListBench::run(argc, argv, [] {
        Deployment::setCurrent(Deployment::load({}));
        LargeFleet::fillBoxes();
    });
}
