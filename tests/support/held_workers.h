// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <utility>

namespace MvTest {

// Every worker of the common pool kept busy until release: work put on it waits in its queue, so
// a test can see what shows before that work ends, however fast the machine runs it.
struct HeldWorkers
{
    HeldWorkers()
        : count(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < count; ++i)
            QThreadPool::globalInstance()->start([this] {
                started.release();
                gate.acquire();
            });
        started.acquire(count);
    }
    ~HeldWorkers() { release(); }
    HeldWorkers(const HeldWorkers &) = delete;
    HeldWorkers &operator=(const HeldWorkers &) = delete;

    // Lets the workers go, and lets the work that queued behind them end and be heard of.
    void release()
    {
        if (std::exchange(released, true))
            return;
        gate.release(count);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    const int count;
    bool released = false;
    QSemaphore started;
    QSemaphore gate;
};

} // namespace MvTest
