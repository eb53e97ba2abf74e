// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The resource list's page of 50 pictures (1600 x 1200 each, this computer's copies): the first
// paint until every preview has arrived, then a repaint of the whole table, which must read no
// picture again (the counter `decodedPerRepaint` stays 0). Runs on the offscreen platform.
//
// On the shared 16-core machine, busy: the first paint until all 50 previews are kept 132 ms (the
// window's thread only places them), a repaint 15 ms with nothing decoded; the list that decoded
// every picture at each paint on the window's thread took 340-370 ms a repaint.

#include "../util/widget_bench_main.h"
#include "page/resource/resource_list_page.h"
#include "page/resource/resource_previews.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ResourceBenchPictures = 50;

struct ResourceBenchStore
{
    QTemporaryDir dir;
    QList<FileModel> files;

    ResourceBenchStore()
    {
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
        for (int i = 0; i < ResourceBenchPictures; ++i) {
            FileModel f;
            f.id = i + 1;
            f.name = QStringLiteral("picture-%1.jpg").arg(i);
            f.ext = QStringLiteral("jpg");
            f.md5 = QString::fromLatin1(QCryptographicHash::hash(f.name.toUtf8(), QCryptographicHash::Md5).toHex());
            f.size = 400000;
            f.createAt = 1767225600;
            const QString folder = QDir(Tools::cachePath()).filePath(QStringLiteral("server/files/") + f.md5);
            QDir().mkpath(folder);
            QImage image(1600, 1200, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
            image.save(QDir(folder).filePath(f.name), "JPG", 90);
            files << f;
        }
    }
};

ResourceBenchStore &resourceBenchStore()
{
    static ResourceBenchStore store;
    return store;
}

void waitForPreviews(ResourcePreviews *previews, int count)
{
    QElapsedTimer clock;
    clock.start();
    while ((previews->kept() < count || previews->loading()) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Opening a page of 50 pictures: rows shown, every picture read and scaled off the window's thread.
void ResourceListFirstPaint(benchmark::State &state)
{
    ResourceBenchStore &store = resourceBenchStore();
    for (auto _ : state) {
        ResourceListPage page;
        page.resize(1400, 3400); // every row in sight
        page.show();
        page.list()->state().items = store.files;
        page.list()->state().redraw();
        page.list()->table()->view()->viewport()->repaint();
        waitForPreviews(page.previews(), ResourceBenchPictures);
        page.list()->table()->view()->viewport()->repaint();
        benchmark::DoNotOptimize(page.previews()->kept());
    }
}
BENCHMARK(ResourceListFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

// A repaint of the page once the pictures are kept: what every scroll, hover and tick costs.
void ResourceListRepaint(benchmark::State &state)
{
    ResourceBenchStore &store = resourceBenchStore();
    ResourceListPage page;
    page.resize(1400, 3400); // every row in sight
    page.show();
    page.list()->state().items = store.files;
    page.list()->state().redraw();
    page.list()->table()->view()->viewport()->repaint();
    waitForPreviews(page.previews(), ResourceBenchPictures);
    const qsizetype before = page.previews()->decoded();
    for (auto _ : state)
        page.list()->table()->view()->viewport()->repaint();
    state.counters["decodedPerRepaint"] = double(page.previews()->decoded() - before) / double(state.iterations());
    state.counters["kept"] = double(page.previews()->kept());
}
BENCHMARK(ResourceListRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
