// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The longest the window's thread stops answering while an action runs on it: a 1-ms timer on
// the thread notes the gaps between its ticks while the action is posted to the event loop and the
// loop then runs on (painting what the action changed) for a short while.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace StallProbe {

// The longest gap, in milliseconds, between two ticks of the probe's timer around action.
inline double longestGap(const std::function<void()> &action, int settleMs = 30)
{
    QEventLoop loop;
    QElapsedTimer since;
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] { worst = std::max(worst, since.nsecsElapsed()); since.restart(); });
    QTimer::singleShot(0, &loop, [&] {
        action();
        QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
    });
    since.start();
    tick.start();
    loop.exec();
    worst = std::max(worst, since.nsecsElapsed());
    return double(worst) / 1e6;
}

// The same around an action that ends later (a call to the back-end): the loop runs on until
// done() holds, then settleMs more; gives up after limitMs (the figure is then the time waited).
inline double longestGapUntil(const std::function<void()> &action, const std::function<bool()> &done,
                              int settleMs = 30, int limitMs = 60000)
{
    QEventLoop loop;
    QElapsedTimer since;
    QElapsedTimer overall;
    qint64 worst = 0;
    bool settling = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        worst = std::max(worst, since.nsecsElapsed());
        since.restart();
        if (!settling && (done() || overall.elapsed() > limitMs)) {
            settling = true;
            QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(0, &loop, action);
    overall.start();
    since.start();
    tick.start();
    loop.exec();
    worst = std::max(worst, since.nsecsElapsed());
    return double(worst) / 1e6;
}

} // namespace StallProbe
