// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The browser device list with 10,000 devices: filling the list from the boxes up to its first
// painted screen, filtering it again at each key the operator types into the search field, and
// scrolling through every row with a repaint at each step. The first screen and the scroll run
// beside a bare list view of the same rows (their names, rows of the same height, the default
// delegate) in the same run; "x bare" is the device list's processor time over the bare one's.
// Runs on the offscreen platform against boxes in a temporary folder.

#include "../util/list_bench_kit.h"
#include "model/topic.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_item_delegate.h"
#include "page/browser/browser_keys.h"
#include "page/browser/browser_list_model.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <time.h>

namespace {

constexpr int DeviceCount = 10'000;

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

// The bare equivalent: a list view of the devices' names, rows as high as the device list's.
class BareRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), BrowserItemDelegate::RowHeight};
    }
};

struct BareList
{
    QStringListModel model;
    QListView view;
    BareRows rows;
    BareList()
    {
        QStringList names;
        names.reserve(DeviceCount);
        for (int i = 0; i < DeviceCount; ++i)
            names << QStringLiteral("Device %1 shop").arg(i);
        model.setStringList(names);
        view.setModel(&model);
        view.setItemDelegate(&rows);
        view.setUniformItemSizes(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(280, 900);
    }
};

// CPU time of this thread, in seconds: on a loaded machine the wall clock also counts the waits
// for a free core, which differ from one run to the next more than the two lists differ.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void LoadList(benchmark::State &state)
{
    double own = 0;
    double bare = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        {
            BrowserBoxPage page(nullptr);
            page.resize(280, 900);
            page.show();
            const QPixmap frame = page.grab(); // the first painted screen
            benchmark::DoNotOptimize(frame.cacheKey());
            own += threadSeconds() - start;
        }
        state.PauseTiming();
        start = threadSeconds();
        {
            BareList list;
            list.view.show();
            const QPixmap frame = list.view.grab();
            benchmark::DoNotOptimize(frame.cacheKey());
            bare += threadSeconds() - start;
        }
        state.ResumeTiming();
    }
    state.counters["devices"] = DeviceCount;
    state.counters["bare ms"] = bare * 1e3 / double(state.iterations());
    state.counters["x bare"] = own / bare;
}
BENCHMARK(LoadList)->Unit(benchmark::kMillisecond);

// "Device 1234 shop" typed key by key, then erased; each key filters all 10,000 records.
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
    BareList list;
    list.view.resize(page.list()->size());
    list.view.show();
    list.view.grab();
    int frames = 0;
    double own = 0;
    double bare = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        frames += ListBench::scrollThrough(page.list(), 120);
        own += threadSeconds() - start;
        state.PauseTiming();
        start = threadSeconds();
        ListBench::scrollThrough(&list.view, 120);
        bare += threadSeconds() - start;
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["x bare"] = own / bare;
}
BENCHMARK(ScrollThroughAllRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, fillBoxes);
}
