// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The browser device list with 2,000 devices: filling the list from the boxes, filtering it again
// at each key the operator types into the search field, and scrolling through every row with a
// repaint at each step. Runs on the offscreen platform against boxes in a temporary folder.

#include "../util/list_bench_kit.h"

#include "model/topic.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_keys.h"
#include "page/browser/browser_list_model.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QLineEdit>
#include <QListView>

namespace {

constexpr int DeviceCount = 2000;

void fillBoxes()
{
    QList<QPair<QString, QVariant>> rows;
    QList<qint64> ids;
    for (int i = 0; i < DeviceCount; ++i) {
        BrowserModel d;
        d.id = 10000 + i;
        d.uid = 1001;
        d.uuid = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
        d.name = QStringLiteral("Device %1 shop").arg(i);
        d.nick = i % 3 ? QStringLiteral("nick %1").arg(i) : QString();
        d.host = QStringLiteral("host-%1").arg(i % 7);
        d.target = 1 + i % 12;
        d.isOnline = i % 2;
        d.proxyId = i % 4 ? i % 50 : 0;
        d.proxyDelay = (i * 37) % 4000;
        d.block = i % 11 == 0;
        d.index = i;
        d.connectAt = 1'700'000'000 + i * 60;
        rows.append({QString::number(d.id), QVariant::fromValue(d)});
        ids << d.id;
    }
    QCoro::waitFor(DBUtil::getInstance())->browser->replaceAll(rows);
    Settings::browserIds.set(ids);
    for (int p = 1; p < 50; p += 2)
        Settings::box().put(Topic::proxyDelay(p), QVariant(qint64(p * 97)));
}

void LoadList(benchmark::State &state)
{
    for (auto _ : state) {
        BrowserBoxPage page(nullptr);
        page.resize(280, 900);
        page.show();
        const QPixmap frame = page.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
    state.counters["devices"] = DeviceCount;
}
BENCHMARK(LoadList)->Unit(benchmark::kMillisecond);

// "Device 1234 shop" typed key by key, then erased; each key filters all 2,000 records.
void FilterWhileTyping(benchmark::State &state)
{
    BrowserBoxPage page(nullptr);
    page.resize(280, 900);
    page.show();
    const QString typed = QStringLiteral("device 1234 shop");
    int keys = 0;
    for (auto _ : state) {
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            page.search()->setText(typed.left(n));
            page.list()->viewport()->repaint();
            ++keys;
        }
        page.search()->clear();
    }
    state.counters["keys/s"] = benchmark::Counter(keys, benchmark::Counter::kIsRate);
    state.counters["shown"] = double(page.model()->rowCount());
}
BENCHMARK(FilterWhileTyping)->Unit(benchmark::kMillisecond);

void ScrollThroughAllRows(benchmark::State &state)
{
    BrowserBoxPage page(nullptr);
    page.resize(280, 900);
    page.show();
    page.grab();
    int frames = 0;
    for (auto _ : state)
        frames += ListBench::scrollThrough(page.list(), 120);
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(ScrollThroughAllRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, fillBoxes);
}
