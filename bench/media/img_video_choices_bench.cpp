// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The picture choices of a large image-to-video run, C(20, 10) = 184,756: taken one at a time
// (as the run does) against collecting them all first. Counters: "choices", and "held_bytes",
// the list memory each way holds at its peak (one choice against every choice).
#include "util/media/img_video.h"

#include <benchmark/benchmark.h>

namespace {

void LazyChoices(benchmark::State &state)
{
    qint64 count = 0;
    for (auto _ : state) {
        Media::Combinations choices(1, 20, 10);
        QList<int> one;
        count = 0;
        qint64 sum = 0;
        while (choices.next(one)) {
            sum += one.first();
            ++count;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["choices"] = double(count);
    state.counters["held_bytes"] = double(10 * sizeof(int));
}
BENCHMARK(LazyChoices)->Unit(benchmark::kMillisecond);

void CollectedChoices(benchmark::State &state)
{
    qint64 count = 0;
    for (auto _ : state) {
        QList<QList<int>> results;
        QList<int> current;
        Media::backtrack(results, current, 1, 20, 10);
        count = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["choices"] = double(count);
    state.counters["held_bytes"] = double(count) * double(10 * sizeof(int) + sizeof(QList<int>) + 16);
}
BENCHMARK(CollectedChoices)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
