// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The version comparison of the update check over versions a feed may write: a usual one, and one
// whose number carries a long run of leading zeros (the feed's body may hold up to a megabyte).
// The cost is one pass over the text, however many zeros it carries.

#include "util/net/update_feed.h"

#include <benchmark/benchmark.h>

namespace {

void CompareUsualVersions(benchmark::State &state)
{
    const QString a = QStringLiteral("2.14.3-beta2");
    const QString b = QStringLiteral("2.14.10");
    for (auto _ : state)
        benchmark::DoNotOptimize(UpdateFeed::compareVersions(a, b));
}
BENCHMARK(CompareUsualVersions);

void CompareLeadingZeros(benchmark::State &state)
{
    const QString a = QString(int(state.range(0)), QLatin1Char('0')) + QStringLiteral("3.1");
    const QString b = QStringLiteral("3.1");
    for (auto _ : state)
        benchmark::DoNotOptimize(UpdateFeed::compareVersions(a, b));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CompareLeadingZeros)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
