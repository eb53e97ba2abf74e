// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "temp_folder.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <functional>
#include <memory>

namespace MvTest {

// A runner that starts nothing: it keeps every command (program first) and answers from a table.
// An ffmpeg run succeeds and writes its last argument as a small file; a probe answers the
// duration set for its file (5.4 by default). react runs before the answer and may fail it.
class FakeRunner : public Media::Runner
{
public:
    QList<QStringList> commands;
    QHash<QString, double> durations;
    int kills = 0;
    int terminations = 0;
    // Called with the command; false fails the run.
    std::function<bool(const QStringList &)> react;
    // While it answers true for the command, the run waits with the event loop going on.
    std::function<bool(const QStringList &)> hold;

    QCoro::Task<Media::RunResult> run(QString program, QStringList arguments) override
    {
        QStringList command = arguments;
        command.prepend(QFileInfo(program).fileName());
        commands.append(command);
        while (hold && hold(command))
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        Media::RunResult result;
        result.started = true;
        result.exitCode = 0;
        if (react && !react(command)) {
            result.exitCode = 1;
            co_return result;
        }
        if (command.first() == QLatin1String("ffprobe")) {
            result.output = {QString::number(durations.value(arguments.value(1), 5.4))};
        } else {
            QFile out(arguments.last());
            if (out.open(QIODevice::WriteOnly))
                out.write("media");
        }
        co_return result;
    }
    void kill() override { ++kills; }
    void terminate() override { ++terminations; }
};

// Stand-in ffmpeg and ffprobe files under the folder's bin, executable, holding `script`; the two.
inline Media::Programs fakeTools(const TempFolder &folder, const QByteArray &script = {})
{
    QDir().mkpath(folder.file("bin"));
    for (const char *name : {"ffmpeg", "ffprobe"}) {
        QFile program(folder.file(QStringLiteral("bin/") + QLatin1String(name)));
        program.open(QIODevice::WriteOnly);
        program.write(script);
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return Media::Programs{folder.file("bin/ffmpeg"), folder.file("bin/ffprobe")};
}

// A media job's surroundings in the test's folder: the fake runner, the stand-in programs, the
// folder's cache, every random draw at its first choice and the job's working folders named 1000.
template<typename Env>
void fakeJobEnv(Env &env, const TempFolder &folder, FakeRunner &runner, const QByteArray &script = {})
{
    env.runner = &runner;
    env.tools = fakeTools(folder, script);
    env.cacheFolder = folder.file("cache");
    env.random = [](int) { return 0; };
    env.startSeconds = 1000;
}

// The fit filter of a picture on a 320 by 240 canvas, written out once.
inline const QString PictureFit320 = QStringLiteral(
    "[0:v]scale=320:240:force_original_aspect_ratio=decrease[over];[0:v]scale=320:240,boxblur=luma_radius=min(h\\,w)/20:"
    "luma_power=3:chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];[bg][over]overlay=(W-w)/2:(H-h)/2");

// Every shared runner made from now on hands its runs to `fake` (which outlives them).
inline void runAllThrough(FakeRunner &fake)
{
    Media::setRunnerFactoryForTest([&fake] {
        struct Forward : Media::Runner
        {
            FakeRunner *to;
            explicit Forward(FakeRunner *t)
                : to(t)
            {
            }
            QCoro::Task<Media::RunResult> run(QString p, QStringList a) override { co_return co_await to->run(p, a); }
            void kill() override { to->kill(); }
            void terminate() override { to->terminate(); }
        };
        return std::make_unique<Forward>(&fake);
    });
}

} // namespace MvTest
