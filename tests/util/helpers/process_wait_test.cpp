// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/helpers/process_wait.h"

#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>
#include <wait.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

QCoro::Task<std::pair<bool, bool>> startThenFinish(QProcess &process, std::chrono::milliseconds limit)
{
    const bool started = co_await Tools::startProcess(process, 10s);
    const bool finished = co_await Tools::processFinished(process, limit);
    co_return std::pair{started, finished};
}

// Started, then ended in time or not: a program that exits, one that keeps running past the limit,
// one that isn't there.
TEST(ProcessWait, StartsAndEndsOrSaysWhy)
{
    struct Case
    {
        const char *name;
        QString program;
        QStringList arguments;
        std::chrono::milliseconds limit;
        bool started;
        bool finished;
    };
    const Case cases[] = {
        {"exits", QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, 10s, true, true},
        {"outlasts the limit", QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 100ms, true, false},
        {"missing", QStringLiteral("/nonexistent/program"), {}, 10s, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        process.setProgram(c.program);
        process.setArguments(c.arguments);
        const auto [started, finished] = MvTest::waitTask(startThenFinish(process, c.limit));
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(finished, c.finished);
        if (c.finished)
            EXPECT_EQ(process.exitCode(), 3);
        process.kill();
        process.waitForFinished(5000);
    }
}

// A process that had ended before the wait counts as ended; one deleted while it is waited for
// ends the wait, and nothing touches it afterwards.
TEST(ProcessWait, AnEndedProcessAndAGoneOne)
{
    QProcess quick;
    quick.setProgram(QStringLiteral("/bin/true"));
    ASSERT_TRUE(MvTest::waitTask(Tools::startProcess(quick, 10s)));
    ASSERT_TRUE(MvTest::waitUntil([&] { return quick.state() == QProcess::NotRunning; }));
    EXPECT_TRUE(MvTest::waitTask(Tools::processFinished(quick, 10s)));

    auto *gone = new QProcess;
    gone->setProgram(QStringLiteral("/bin/sleep"));
    gone->setArguments({QStringLiteral("30")});
    ASSERT_TRUE(MvTest::waitTask(Tools::startProcess(*gone, 10s)));
    QTimer::singleShot(50ms, [gone] { delete gone; });
    EXPECT_FALSE(MvTest::waitTask(Tools::processFinished(*gone, -1ms)));
}

} // namespace
