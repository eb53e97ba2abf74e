// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// What follows a change of the screen shown. The screen left lets go of what it held as it is
// hidden or deleted (its web views and their renderers, players, large models); the C library
// keeps what they freed for later allocations unless asked to hand it back. A moment after the
// last change (the web engine ends a page in steps after its view is gone), the free memory goes
// back to the system, once however many changes came in that moment, on a worker thread so that
// the window's loop never waits for it.
class PageLeft : public QObject
{
public:
    using Release = std::function<void()>;

    explicit PageLeft(QObject *parent = nullptr);

    // A screen was left (or another shown in its place).
    void left();

    // What runs then (the heap handed back by default), and how long after the last change.
    void setRelease(Release release) { m_release = std::move(release); }
    void setDelay(int ms) { m_timer.setInterval(ms); }

    // The C library's free memory handed back to the system.
    static void trimHeap();

    static constexpr int DelayMs = 1000;

private:
    Release m_release = &PageLeft::trimHeap;
    QTimer m_timer;
};
