// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/media/media_runner.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <QCoro/QCoroTimer>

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
};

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
        };
        return std::make_unique<Forward>(&fake);
    });
}

} // namespace MvTest
