// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The message-variant rotation: over 100,000 different texts (the first task of as many jobs), and
// over one job's text for 100,000 tasks with the used list carried from task to task.

#include "util/text/message_variants.h"

#include <benchmark/benchmark.h>

namespace {

QStringList makeTexts(int count)
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        QStringList variants;
        for (int v = 0; v < 2 + i % 4; ++v)
            variants << QStringLiteral(" Hello %1, our offer number %2 is ready for you. \n").arg(i).arg(v);
        texts << variants.join(QStringLiteral("==sep=="));
    }
    return texts;
}

void RandomMutMsgText100k(benchmark::State &state)
{
    const QStringList texts = makeTexts(100000);
    for (auto _ : state) {
        for (const QString &text : texts) {
            Tools::Rotation r = Tools::randomMutMsgText(text, {});
            benchmark::DoNotOptimize(r.chosen.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(RandomMutMsgText100k)->Unit(benchmark::kMillisecond);

// One job's text over 100,000 tasks: the used list cycles through the variants.
void RandomMutMsgTextOneJob100k(benchmark::State &state)
{
    const QString text = makeTexts(4).last();
    for (auto _ : state) {
        QStringList used;
        for (int i = 0; i < 100000; ++i) {
            Tools::Rotation r = Tools::randomMutMsgText(text, std::move(used));
            used = std::move(r.used);
            benchmark::DoNotOptimize(r.chosen.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(RandomMutMsgTextOneJob100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
