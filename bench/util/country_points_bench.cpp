// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The coordinate generator of the map searches: reading the world grid once, and the four sweeps
// of 0.2 degree points for a small, a middle and a large country from their reference points, one
// grid look-up per visited point. Reported as points generated per second; the operator waits for
// one generation with the window held, so a large country should stay well under a second.

#include "util/tables/country_grid.h"
#include "util/tables/country_points.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

void BM_CountryGridRead(benchmark::State &state)
{
    CountryGrid::preload(); // the resource is registered once
    QFile file(QStringLiteral(":/geo/country_grid.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no grid resource");
        return;
    }
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        CountryGrid grid = CountryGrid::parse(text);
        benchmark::DoNotOptimize(grid);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_CountryGridRead)->Unit(benchmark::kMillisecond);

// (latitude, longitude, code) of the reference points the back-end gives.
struct BenchCountry
{
    double latitude;
    double longitude;
    const char *code;
};
const BenchCountry BenchCountries[] = {{4.2, 101.97, "MY"}, {46.2, 2.2, "FR"}, {61.5, 105.3, "RU"}};

void BM_CountryPointsGenerate(benchmark::State &state)
{
    const BenchCountry &country = BenchCountries[state.range(0)];
    CountryGrid::preload();
    qint64 points = 0;
    for (auto _ : state) {
        const QList<CountryPoints::Point> found =
            CountryPoints::generateIn(country.latitude, country.longitude, QString::fromLatin1(country.code));
        points += found.size();
        benchmark::DoNotOptimize(found.constData());
    }
    state.SetItemsProcessed(points);
    state.SetLabel(country.code);
}
BENCHMARK(BM_CountryPointsGenerate)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
