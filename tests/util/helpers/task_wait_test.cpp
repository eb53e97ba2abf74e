// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <gtest/gtest.h>
#include <wait.h>

#include <stdexcept>

namespace {

QCoro::Task<int> afterGate(QFuture<int> gate, bool *ended)
{
    const int value = co_await gate;
    *ended = true;
    co_return value;
}

// The tests' wait for a task gives up at its limit; a task that ends after that writes what it
// answers where the wait left room for it, not into the frame of the call that threw (the next
// waits run on that stack), and ends no loop of its own.
TEST(WaitTask, ATaskEndingAfterTheWaitGaveUpTouchesNothingOfThatWait)
{
    QPromise<int> gate;
    gate.start();
    bool ended = false;
    // It cannot end before the gate opens: the limit runs out whatever the machine's load.
    EXPECT_THROW(MvTest::waitTask(afterGate(gate.future(), &ended), std::chrono::milliseconds(1)), std::runtime_error);
    gate.addResult(7);
    gate.finish();
    ASSERT_TRUE(MvTest::waitUntil([&] { return ended; }));

    QPromise<int> open;
    open.start();
    open.addResult(8);
    open.finish();
    bool next = false;
    EXPECT_EQ(MvTest::waitTask(afterGate(open.future(), &next)), 8);
    EXPECT_TRUE(next);
}

} // namespace
