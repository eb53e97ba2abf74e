// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

namespace MvTest {

// Runs the event loop until the task ends; rethrows what it threw. Fails after the time limit so
// a broken test ends instead of hanging; the limit is generous, as a loaded machine is slow.
// A task that ends after the limit, once this has thrown, finds its outcome kept apart from this
// call's frame (the task is moved into the waiting coroutine, which holds the outcome too) and no
// loop left to end.
template<typename T>
T waitTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    struct Outcome
    {
        bool done = false;
        std::exception_ptr error;
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        QPointer<QEventLoop> loop;
    };
    const auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    outcome->loop = &loop;
    const auto runner = [](QCoro::Task<T> awaited, std::shared_ptr<Outcome> into) -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(awaited);
                into->result = true;
            } else {
                into->result = co_await std::move(awaited);
            }
        } catch (...) {
            into->error = std::current_exception();
        }
        into->done = true;
        if (into->loop)
            into->loop->quit();
    };
    auto running = runner(std::move(task), outcome);
    if (!outcome->done) {
        QTimer::singleShot(limit, &loop, [&] { loop.quit(); });
        loop.exec();
    }
    if (!outcome->done)
        throw std::runtime_error("task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->result);
}

// Runs the event loop for a while (lets queued work and timers run).
inline void spin(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds, or the limit passes; tells whether it held. The
// limit is only a guard against a hang: a busy machine makes the wait longer, never a failure.
template<typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(30))
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count())
            return false;
        spin(std::chrono::milliseconds(5));
    }
    return true;
}

// A start-up that fails ends the application (QCoreApplication::exit): every event loop ends, and
// each loop started after it ends at once, until the application's own loop has run. The tests run
// no such loop; this runs it for one turn, so that the next test's loops run.
// Work a test left under way (an answer still on its way, a queued call) may run in that turn and
// find the store the shut-down closed: that late work belongs to the ended test, and its refusal
// (an exception of type Late) ends the turn, which then runs again, until the loop has turned once
// without one.
struct NothingLate
{
};
template<typename Late = NothingLate>
void clearApplicationExit()
{
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    for (int turn = 0; turn < 100; ++turn) {
        quit.start(0);
        try {
            QCoreApplication::exec();
            return;
        } catch (const Late &) {
        }
    }
}

} // namespace MvTest
