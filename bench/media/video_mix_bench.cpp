// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The video mix of 20 short generated clips through the engine, against the same ffmpeg and
// ffprobe commands run directly one after another (the engine's own cost is the difference).
// Counters: "commands" run, "ratio" = engine time / bare time (last run of each). Needs Debian's
// ffmpeg; without it the benchmark is skipped.
#include "util/config/tools_paths.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const Media::Programs System{QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("/usr/bin/ffprobe")};

// The real runner, keeping every command it runs.
class RecordingRunner : public Media::ProcessRunner
{
public:
    QList<QPair<QString, QStringList>> commands;
    QCoro::Task<Media::RunResult> run(QString program, QStringList arguments) override
    {
        commands.append({program, arguments});
        co_return co_await ProcessRunner::run(program, arguments);
    }
};

struct Fixture
{
    QTemporaryDir folder;
    QList<VideoMaterial> clips;
    double bareSeconds = 0;
    double mixSeconds = 0;

    Fixture()
    {
        for (int i = 0; i < 20; ++i) {
            const QString path = folder.filePath(QStringLiteral("clip_%1.mp4").arg(i));
            QProcess::execute(System.ffmpeg,
                              {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                               QStringLiteral("testsrc=duration=2:size=160x120:rate=25:decimals=%1").arg(i % 3),
                               "-pix_fmt", "yuv420p", path});
            clips.append({QFileInfo(path).fileName(), 2, path, {}});
        }
        QDir().mkpath(folder.filePath("out"));
    }

    Media::VideoMixJob job() const
    {
        Media::VideoMixJob j;
        j.videos = clips;
        j.addStart = j.addEnd = j.addOverlay = false;
        j.width = 160;
        j.height = 120;
        j.cutDuring = 2;
        j.videoNum = 2;
        j.transition = QStringLiteral("fade");
        j.outDir = folder.filePath("out");
        return j;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QList<QPair<QString, QStringList>> lastCommands;

void BM_VideoMixEngine(benchmark::State &state)
{
    if (!System.installed()) {
        state.SkipWithError("Debian's ffmpeg is not installed");
        return;
    }
    Fixture &f = fixture();
    for (auto _ : state) {
        RecordingRunner runner;
        Media::VideoMixEnv env;
        env.runner = &runner;
        env.tools = System;
        env.cacheFolder = f.folder.filePath("cache");
        QElapsedTimer clock;
        clock.start();
        const Media::VideoMixOutcome outcome = QCoro::waitFor(Media::videoMixCut(f.job(), env));
        f.mixSeconds = clock.nsecsElapsed() / 1e9;
        if (outcome.made != 2)
            state.SkipWithError("the mix made no video");
        lastCommands = runner.commands;
    }
    state.counters["commands"] = double(lastCommands.size());
}

void BM_BareCommands(benchmark::State &state)
{
    if (lastCommands.isEmpty()) {
        state.SkipWithError("the engine's run gave no commands");
        return;
    }
    Fixture &f = fixture();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const auto &[program, arguments] : std::as_const(lastCommands)) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished(-1);
        }
        f.bareSeconds = clock.nsecsElapsed() / 1e9;
    }
    state.counters["commands"] = double(lastCommands.size());
    state.counters["ratio"] = f.bareSeconds > 0 ? f.mixSeconds / f.bareSeconds : 0;
}

BENCHMARK(BM_VideoMixEngine)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_BareCommands)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir documents;
    Tools::setAppDocDir(documents.path());
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    QCoro::waitFor(DBUtil::getInstance());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBUtil::close();
    return 0;
}
