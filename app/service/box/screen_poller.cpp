// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "screen_poller.h"

#include <QPointer>

ScreenPoller::ScreenPoller(Fetch fetch, Every every, QObject *parent)
    : QObject(parent)
    , m_fetch(std::move(fetch))
    , m_every(std::move(every))
{
    connect(&m_timer, &QTimer::timeout, this, &ScreenPoller::tick);
}

void ScreenPoller::start(std::chrono::milliseconds period)
{
    m_timer.start(period);
}

void ScreenPoller::stop()
{
    m_timer.stop();
}

void ScreenPoller::tick()
{
    ++m_ticks;
    const qint64 every = std::max<qint64>(1, m_every ? m_every() : 1);
    if (m_ticks % every == 0)
        fetchNow();
}

void ScreenPoller::fetchNow()
{
    if (m_busy) {
        ++m_skipped;
        return;
    }
    fetchOnce();
}

QCoro::Task<> ScreenPoller::fetchOnce()
{
    m_busy = true;
    ++m_fetches;
    QPointer<ScreenPoller> self(this);
    const Fetch fetch = m_fetch;
    const MytApi::Screenshot shot = co_await fetch();
    if (!self)
        co_return; // the screen went while the box answered
    m_busy = false;
    // Compared by content: a picture of the same size but other pixels is new.
    if (!shot.ok || shot.msg.isEmpty() || shot.msg == m_lastText)
        co_return;
    const QByteArray bytes = QByteArray::fromBase64(shot.msg.toLatin1());
    if (bytes.isEmpty())
        co_return;
    m_lastText = shot.msg;
    m_picture = bytes;
    Q_EMIT pictureChanged(m_picture);
}
