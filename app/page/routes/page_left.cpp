// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page_left.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Collapses a burst of left() calls into one release by restarting a single-shot timer: with the
// default delay, calls at 0 and 600 ms run it once, at about 1600 ms.
PageLeft::PageLeft(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_release)
            QThreadPool::globalInstance()->start(m_release);
    });
}

void PageLeft::left()
{
    m_timer.start();
}

void PageLeft::trimHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
