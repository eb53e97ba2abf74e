// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Frames per second through the client channel's command table into the boxes: 10,000 website
// chat messages of one visitor, and 10,000 translation answers.
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "websocket/socket_commands.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

namespace {

// Each frame is its own box write (the boxes keep every write durable), so a full run takes minutes.
constexpr int Frames = 10'000;

QString frame(qint64 cmd, const QJsonObject &data)
{
    const QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"id", cmd}, {"cmd", cmd}, {"data", text}}).toJson(QJsonDocument::Compact));
}

struct Boxes
{
    QTemporaryDir dir;
    Boxes()
    {
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
    }
    ~Boxes() { DBUtil::resetForTest(); }
};

void BM_VisitorMessages(benchmark::State &state)
{
    QStringList frames;
    for (int i = 0; i < Frames; ++i)
        frames << frame(343, {{"id", i + 1}, {"web_id", 5}, {"uid", 0}, {"visitor_id", 77}, {"inout", false},
                              {"message", QStringLiteral("text||message number %1").arg(i)}, {"at", 1767225600 + i}});
    for (auto _ : state) {
        state.PauseTiming();
        Boxes boxes;
        state.ResumeTiming();
        for (const QString &text : std::as_const(frames))
            SocketCommands::dispatchText(text);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(double(Frames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VisitorMessages)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TranslationAnswers(benchmark::State &state)
{
    QStringList frames;
    for (int i = 0; i < Frames; ++i)
        frames << frame(315, {{"to", "de"},
                              {"trans_result", QJsonArray{QJsonObject{{"src", QStringLiteral("text %1").arg(i)},
                                                                      {"dst", QStringLiteral("Text %1").arg(i)}}}}});
    Boxes boxes;
    for (auto _ : state)
        for (const QString &text : std::as_const(frames))
            SocketCommands::dispatchText(text);
    state.counters["frames/s"] = benchmark::Counter(double(Frames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslationAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
