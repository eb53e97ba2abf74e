// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The Marketplace product list with a catalogue of 1,000 products of three photos each, shown and
// left alone: every carousel turns every 3 s on the list's one clock. The counter "cpu_pct" is the
// share of one core the program takes over three turns (under 2%); "steps" counts the turns seen.
// The photos are small pictures already in the download cache; the back-end address is a closed
// local port, so the list's own call fails at once and the rows are put in by the benchmark.

#include "../util/list_bench_kit.h"
#include "page/store/product_imgs.h"
#include "page/store/product_list_page.h"
#include "util/config/deployment.h"
#include "util/store/settings.h"

#include <QColor>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <ctime>

namespace {

constexpr int Products = 1000;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

QString photos(const QString &folder)
{
    QStringList digests;
    for (int i = 0; i < 3; ++i) {
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(i * 120, 160, 220));
        const QString path = folder + QStringLiteral("/photo-%1.png").arg(i);
        photo.save(path);
        const QString digest = QStringLiteral("5f0c%1").arg(i, 28, 10, QLatin1Char('0'));
        Settings::autoFile(QStringLiteral("static"), digest).set(path);
        digests << digest;
    }
    return digests.join(QLatin1Char(','));
}

void ProductListIdle(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString imgs = photos(folder.path());
    ProductListPage page;
    page.resize(1346, 722); // the store screen's room in the window at 1,400 x 800
    page.show();
    runFor(std::chrono::milliseconds(600)); // the opening call, which fails
    auto &list = page.list()->state();
    list.items.clear();
    for (int i = 0; i < Products; ++i) {
        FbSkuModel p;
        p.id = i + 1;
        p.title = QStringLiteral("Product %1").arg(i + 1);
        p.price = 10 + i;
        p.imgs = imgs;
        list.items << p;
    }
    list.total = Products;
    list.redraw();
    runFor(std::chrono::milliseconds(800)); // the photos of the rows in sight read
    int steps = 0;
    QObject::connect(page.imgs(), &ProductImgs::moved, &page, [&steps] { ++steps; });
    for (auto _ : state) {
        const double cpu = cpuSeconds();
        runFor(std::chrono::milliseconds(3 * ProductImgs::Pause + 500));
        state.counters["cpu_pct"] = 100 * (cpuSeconds() - cpu) / (3 * ProductImgs::Pause / 1000.0 + 0.5);
    }
    state.counters["steps"] = steps;
    state.counters["rows"] = Products;
}

BENCHMARK(ProductListIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // A closed port: the list's call fails at once instead of waiting on a host.
    qputenv("MV_API_HOST", "http://127.0.0.1:9");
    qputenv("MV_DIRECT_HOST", "http://127.0.0.1:9");
    return ListBench::run(argc, argv, [] { Deployment::setCurrent(Deployment::load({})); });
}
