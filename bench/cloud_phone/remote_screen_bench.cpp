// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The remote screen's per-frame work: a Base64 screenshot as the box sends it, decoded and
// painted into the picture area (frames per second); and the box discovery's cost over a /24 of
// 127.0.0.x addresses with three boxes answering on loopback (wall time of one scan).

#include "../util/widget_bench_main.h"
#include "page/box/screen_view.h"
#include "phone_box.h"
#include "service/box/myt_api.h"
#include "util/net/local_ip.h"

#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

// Distinct 313 x 540 frames, PNG in Base64, as a box sends them.
QList<QByteArray> frames(int count)
{
    QList<QByteArray> out;
    for (int i = 0; i < count; ++i) {
        QImage picture(313, 540, QImage::Format_RGB32);
        picture.fill(QColor(20 + i * 7 % 200, 60, 110));
        QPainter painter(&picture);
        for (int row = 0; row < 12; ++row)
            painter.fillRect(10, 20 + row * 42, 60 + (row * 31 + i * 13) % 240, 28, QColor(240, 240, 245));
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        out << png.toBase64();
    }
    return out;
}

void DecodeAndPaint(benchmark::State &state)
{
    const QList<QByteArray> shots = frames(16);
    ScreenView view;
    view.resize(int(state.range(0)), int(state.range(0)) * 540 / 313);
    QImage target(view.size(), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        const QByteArray bytes = QByteArray::fromBase64(shots.at(i++ % shots.size()));
        if (!view.setPicture(bytes))
            state.SkipWithError("frame did not decode");
        view.render(&target);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DecodeAndPaint)->Arg(200)->Arg(350)->Unit(benchmark::kMillisecond);

void DiscoveryOverLoopback24(benchmark::State &state)
{
    std::vector<std::unique_ptr<Standin::PhoneBox>> boxes;
    quint16 port = 0;
    for (const char *address : {"127.0.0.2", "127.0.0.40", "127.0.0.200"}) {
        auto box = std::make_unique<Standin::PhoneBox>();
        if (!box->listen(QString::fromLatin1(address), port)) {
            state.SkipWithError("cannot listen on loopback");
            return;
        }
        port = box->port();
        boxes.push_back(std::move(box));
    }
    MytApi::Options options;
    options.statusTimeout = std::chrono::milliseconds(1500);
    MytApi::setOptions(options);
    Tools::LanOptions lan;
    lan.boxPort = port;
    Tools::setLanOptions(lan);
    for (auto _ : state) {
        // All 255 probes at once, as the scan sends them; the time until every one has answered.
        auto left = std::make_shared<std::atomic<int>>(255);
        auto found = std::make_shared<std::atomic<int>>(0);
        QEventLoop loop;
        for (int host = 1; host <= 255; ++host) {
            [](QString address, std::shared_ptr<std::atomic<int>> l, std::shared_ptr<std::atomic<int>> f,
               QEventLoop *done) -> QCoro::Task<> {
                if (co_await MytApi::apiMytServerStatue(address))
                    ++*f;
                if (--*l == 0)
                    done->quit();
            }(QStringLiteral("127.0.0.%1").arg(host), left, found, &loop);
        }
        if (*left > 0)
            loop.exec();
        if (*found != 3)
            state.SkipWithError("the scan did not find exactly the three boxes");
    }
    state.counters["probes"] = 255;
}
BENCHMARK(DiscoveryOverLoopback24)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
