// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/media/media_runner.h"

#include <QFile>
#include <gtest/gtest.h>
#include <temp_folder.h>
#include <wait.h>

#include <chrono>
#include <functional>
#include <optional>

using namespace Media;
using MvTest::waitUntil;

namespace {

// A program that notes in the file `ready` that it waits, then waits to be ended. On the
// termination signal it says so and ends with 3, unless it ignores that signal.
QStringList waiter(const QString &ready, bool ignoresTermination)
{
    const QString trap = ignoresTermination ? QStringLiteral("trap '' TERM")
                                            : QStringLiteral("trap 'echo ended by term; exit 3' TERM");
    return {QStringLiteral("-c"), trap + QStringLiteral("; : > \"$0\"; while :; do sleep 0.05; done"), ready};
}

QCoro::Task<> into(QCoro::Task<RunResult> run, std::optional<RunResult> &ended)
{
    ended = co_await std::move(run);
}

// The runner's grace, held by the test: what it was asked to run later, and after how long.
class MediaRunnerTest : public ::testing::Test
{
protected:
    struct Later
    {
        std::chrono::milliseconds delay;
        std::function<void()> then;
    };

    void SetUp() override
    {
        ProcessRunner::setLaterForTest(
            [this](std::chrono::milliseconds delay, std::function<void()> then) { laters.append({delay, then}); });
    }
    void TearDown() override { ProcessRunner::setLaterForTest({}); }

    // Starts the waiter and waits until it waits.
    QCoro::Task<RunResult> started(ProcessRunner &runner, const QString &name, bool ignoresTermination)
    {
        auto run = runner.run(QStringLiteral("/bin/sh"), waiter(folder.file(name), ignoresTermination));
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(folder.file(name)); }));
        return run;
    }

    MvTest::TempFolder folder;
    QList<Later> laters;
};

// terminate() sends the termination signal: the program ends in its own way, and the kill the
// grace holds, come after it ended, leaves the next run alone.
TEST_F(MediaRunnerTest, TerminateEndsTheRunWithTheTerminationSignal)
{
    ProcessRunner runner;
    auto first = started(runner, QStringLiteral("first"), false);
    runner.terminate();
    const RunResult ended = MvTest::waitTask(std::move(first));
    EXPECT_TRUE(ended.started);
    EXPECT_FALSE(ended.crashed);
    EXPECT_EQ(ended.exitCode, 3);
    EXPECT_EQ(ended.output, QStringList{QStringLiteral("ended by term")});
    ASSERT_EQ(laters.size(), 1);
    EXPECT_EQ(laters.at(0).delay, ProcessRunner::TerminateGrace);

    auto second = started(runner, QStringLiteral("second"), false);
    laters.at(0).then();
    runner.terminate();
    const RunResult next = MvTest::waitTask(std::move(second));
    EXPECT_FALSE(next.crashed) << "the first run's grace killed the second";
    EXPECT_EQ(next.exitCode, 3);
}

// A program that does not end on the termination signal runs on until the grace has passed, and
// is killed then.
TEST_F(MediaRunnerTest, ARunThatIgnoresTheTerminationIsKilledAfterTheGrace)
{
    ProcessRunner runner;
    std::optional<RunResult> ended;
    auto watching = into(started(runner, QStringLiteral("deaf"), true), ended);
    runner.terminate();
    ASSERT_EQ(laters.size(), 1);
    MvTest::spin(std::chrono::milliseconds(300));
    EXPECT_FALSE(ended) << "ended before the grace";
    laters.at(0).then();
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));
    EXPECT_TRUE(ended->started);
    EXPECT_TRUE(ended->crashed);
    EXPECT_FALSE(ended->ok());
}

} // namespace
