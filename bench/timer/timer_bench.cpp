// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The batch-job list with 5,000 jobs: showing them and rendering, scrolling to the end in 20 steps; and the
// account statistics: a year of days of 200 accounts summed day by day, one day of 200 accounts
// and their videos drawn into the totals and the video cards, and all 365 days of them drawn
// one after the other. Runs on the offscreen platform.

#include "../util/widget_bench_main.h"
#include "page/timer/chart_day.h"
#include "page/timer/robot_plan.h"
#include "page/timer/tiktok_account_chart.h"
#include "page/timer/timer_task_list_page.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

constexpr int JobCount = 5000;
constexpr int Days = 365;
constexpr int Accounts = 200;

QList<TimerTaskModel> jobs()
{
    QList<TimerTaskModel> out;
    for (int i = 0; i < JobCount; ++i) {
        TimerTaskModel j;
        j.id = i + 1;
        j.name = QStringLiteral("Spring sale posts %1").arg(i);
        j.minStart = 1767225600 + i;
        j.endStart = 1767225600 + 86400 + i;
        j.total = 100;
        j.succ = i % 100;
        j.fail = i % 7;
        j.lastStop = i % 2;
        out << j;
    }
    return out;
}

ChartDay::Loaded day(qint64 start)
{
    ChartDay::Loaded d{true, {}, start, {}, {}};
    for (int a = 0; a < Accounts; ++a) {
        TiktokAccountInfoModel account;
        account.id = a + 1;
        account.name = QStringLiteral("account.%1").arg(a);
        account.followers = 1000 + a * 37 + start % 97;
        account.following = 50 + a;
        account.likes = 20000 + a * 11;
        account.at = start;
        d.accounts << account;
        TiktokAccountVideoInfoModel video;
        video.id = a + 1;
        video.name = account.name;
        video.url = QStringLiteral("https://www.tiktok.com/@%1/video/%2").arg(account.name).arg(a);
        video.plays = 5000 + a;
        video.comment = a % 13;
        video.collect = a % 5;
        d.videos << video;
    }
    return d;
}

void ShowFiveThousandJobs(benchmark::State &state)
{
    const QList<TimerTaskModel> all = jobs();
    TimerTaskListPage page(QStringLiteral("DEZE_FACEBOOK_POST"));
    page.resize(1400, 800);
    page.show();
    for (auto _ : state) {
        page.showJobs(all);
        benchmark::DoNotOptimize(page.grab());
    }
}
BENCHMARK(ShowFiveThousandJobs)->Unit(benchmark::kMillisecond);

void ScrollFiveThousandJobs(benchmark::State &state)
{
    TimerTaskListPage page(QStringLiteral("DEZE_FACEBOOK_POST"));
    page.resize(1400, 800);
    page.show();
    page.showJobs(jobs());
    QScrollBar *bar = page.view()->verticalScrollBar();
    for (auto _ : state)
        for (int step = 0; step <= 20; ++step) {
            bar->setValue(bar->maximum() * step / 20);
            benchmark::DoNotOptimize(page.view()->viewport()->grab());
        }
}
BENCHMARK(ScrollFiveThousandJobs)->Unit(benchmark::kMillisecond);

void SumAYearOfTwoHundredAccounts(benchmark::State &state)
{
    QList<ChartDay::Loaded> year;
    for (int d = 0; d < Days; ++d)
        year << day(1767225600 - qint64(d) * 86400);
    for (auto _ : state) {
        qint64 followers = 0;
        for (const ChartDay::Loaded &one : year)
            followers += ChartDay::totals(one.accounts, one.videos).followers;
        benchmark::DoNotOptimize(followers);
    }
    state.counters["records"] = double(Days * Accounts * 2);
}
BENCHMARK(SumAYearOfTwoHundredAccounts)->Unit(benchmark::kMillisecond);

void DrawADayOfTwoHundredAccounts(benchmark::State &state)
{
    TikTokAccountChart chart;
    chart.resize(1400, 900);
    chart.show();
    const ChartDay::Loaded one = day(1767225600);
    for (auto _ : state) {
        chart.apply(one);
        benchmark::DoNotOptimize(chart.grab());
    }
}
BENCHMARK(DrawADayOfTwoHundredAccounts)->Unit(benchmark::kMillisecond);

// The operator stepping through a whole year: each of 365 days of 200 accounts and their videos is
// applied to the screen and drawn, one after the other.
void DrawAYearOfTwoHundredAccounts(benchmark::State &state)
{
    TikTokAccountChart chart;
    chart.resize(1400, 900);
    chart.show();
    QList<ChartDay::Loaded> year;
    for (int d = 0; d < Days; ++d)
        year << day(1767225600 - qint64(d) * 86400);
    for (auto _ : state)
        for (const ChartDay::Loaded &one : std::as_const(year)) {
            chart.apply(one);
            benchmark::DoNotOptimize(chart.grab());
        }
    state.counters["days"] = benchmark::Counter(double(Days), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DrawAYearOfTwoHundredAccounts)->Unit(benchmark::kMillisecond)->Iterations(2);

void ExpandAYearOfRobotTasks(benchmark::State &state)
{
    RobotPlan::Input input;
    for (qint64 k = 1; k <= 3; ++k) {
        TaskModel kind;
        kind.id = k;
        kind.cmd = QStringLiteral("DEZE_FACEBOOK_ROBOT_%1").arg(k);
        input.kinds << kind;
    }
    for (qint64 d = 1; d <= 20; ++d)
        input.devices << d;
    input.days = RobotPlan::MaxDays;
    for (auto _ : state)
        benchmark::DoNotOptimize(RobotPlan::tasks(input));
    state.counters["tasks"] = double(input.days * 20 * 3);
}
BENCHMARK(ExpandAYearOfRobotTasks)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
