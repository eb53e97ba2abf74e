// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "page/collect/collect_pages.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <utility>

// A job page's clock whose callbacks the test runs itself: it keeps what the page asked for, once
// or every so many milliseconds, for the test to read and to run.
struct FakeJobClock
{
    struct Call
    {
        int ms;
        QPointer<QObject> owner;
        std::function<void()> what;
    };
    QList<Call> once;
    QList<Call> every;

    JobClock clock()
    {
        return {[this](int ms, QObject *owner, std::function<void()> what) { once.append({ms, owner, std::move(what)}); },
                [this](int ms, QObject *owner, std::function<void()> what) { every.append({ms, owner, std::move(what)}); }};
    }
    // Runs the one-off callbacks due so far, as a timer would (not when the owner is gone).
    void runOnce()
    {
        const QList<Call> due = std::exchange(once, {});
        for (const Call &call : due)
            if (call.owner)
                call.what();
    }
    // One period of the periodic callbacks whose owners are still there.
    void tick()
    {
        for (const Call &call : every)
            if (call.owner)
                call.what();
    }
};
