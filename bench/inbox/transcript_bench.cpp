// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The inbox transcript under load, side by side with a bare list view of the same rows in the same
// run: opening a conversation of 10,000 messages (time to the first painted frame), scrolling it
// (ms per frame), and bursts of 500 and 5,000 incoming messages arriving twenty at a time between
// two turns of the event loop (time per message). Compare the open and scroll times of
// `Transcript` with `BareList`, and the per-message counter of the two bursts.
#include "../util/widget_bench_main.h"
#include "kit/inbox/transcript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>

namespace {

QString benchText(int i)
{
    return i % 7 == 0 ? QStringLiteral("Message number %1, a longer line of ordinary chat text that wraps once it "
                                       "meets the side of a narrow bubble in the transcript")
                            .arg(i)
                      : QStringLiteral("Message number %1, a line of ordinary chat text").arg(i);
}

// Newest first, as the adapters give them.
QList<InboxMessage> benchMessages(int count, int from = 0)
{
    QList<InboxMessage> rows;
    rows.reserve(count);
    for (int i = from + count - 1; i >= from; --i) {
        InboxMessage m;
        m.key = QString::number(i);
        m.incoming = i % 3 != 0;
        m.text = benchText(i);
        m.waiting = i % 11 == 0;
        rows.append(m);
    }
    return rows;
}

// The bare list: the default delegate over the same texts, wrapping, rows of varying height.
struct BareList
{
    QStringListModel model;
    QListView view;
    explicit BareList(int count)
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << benchText(i);
        model.setStringList(texts);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setResizeMode(QListView::Adjust);
        view.setModel(&model);
    }
};

template<typename Open>
void benchOpen(benchmark::State &state, Open open)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto view = open();
        view->resize(900, 800);
        view->show();
        view->scrollToBottom();
        const QPixmap frame = view->grab(); // the first painted frame
        benchmark::DoNotOptimize(frame);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void BM_OpenTranscript10k(benchmark::State &state)
{
    const QList<InboxMessage> rows = benchMessages(10'000);
    benchOpen(state, [&] {
        auto view = std::make_unique<TranscriptView>(QString());
        view->setMessages(rows);
        return view;
    });
}
BENCHMARK(BM_OpenTranscript10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenBareList10k(benchmark::State &state)
{
    std::unique_ptr<BareList> bare;
    benchOpen(state, [&] {
        bare = std::make_unique<BareList>(10'000);
        return std::unique_ptr<QListView, void (*)(QListView *)>(&bare->view, [](QListView *) {});
    });
}
BENCHMARK(BM_OpenBareList10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void benchScroll(benchmark::State &state, QListView &view)
{
    view.resize(900, 800);
    view.show();
    view.scrollToBottom();
    view.grab();
    QScrollBar *bar = view.verticalScrollBar();
    for (auto _ : state) {
        // Upwards a screen at a time.
        bar->setValue(bar->value() - 600);
        QCoreApplication::processEvents();
        const QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
        if (bar->value() == bar->minimum())
            bar->setValue(bar->maximum());
    }
}

void BM_ScrollTranscript10k(benchmark::State &state)
{
    TranscriptView view{QString()};
    view.setMessages(benchMessages(10'000));
    benchScroll(state, view);
}
BENCHMARK(BM_ScrollTranscript10k)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ScrollBareList10k(benchmark::State &state)
{
    BareList bare(10'000);
    benchScroll(state, bare.view);
}
BENCHMARK(BM_ScrollBareList10k)->Unit(benchmark::kMillisecond)->Iterations(200);

// A burst into an open conversation of 2,000 messages: the adapter's list grows by twenty
// messages a turn, each time given whole, as a reload of the stored list gives it.
void BM_TranscriptBurst(benchmark::State &state)
{
    const int burst = int(state.range(0));
    const QList<InboxMessage> all = benchMessages(2'000 + burst); // newest first
    for (auto _ : state) {
        state.PauseTiming();
        TranscriptView view{QString()};
        view.resize(900, 800);
        view.show();
        view.setMessages(all.mid(burst));
        view.grab();
        state.ResumeTiming();
        for (int added = 20; added <= burst; added += 20) {
            view.setMessages(all.mid(burst - added));
            QCoreApplication::processEvents();
        }
        const QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["us per message"] =
        benchmark::Counter(double(burst) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TranscriptBurst)->Arg(500)->Arg(5'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
