// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "myt_api.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// A container's picture kept fresh by asking its box for screenshots: a fetch on every n-th tick
// of the timer (n read afresh at each tick), never a second one while one is in flight, and a new
// picture only when its content differs from the one shown.
class ScreenPoller : public QObject
{
    Q_OBJECT
public:
    using Fetch = std::function<QCoro::Task<MytApi::Screenshot>()>;
    using Every = std::function<qint64()>;

    ScreenPoller(Fetch fetch, Every every, QObject *parent = nullptr);

    // Ticks with the given period until stop() or the end of the poller.
    void start(std::chrono::milliseconds period);
    void stop();
    // One tick of the timer (tests tick by hand).
    void tick();
    // A fetch now, unless one is in flight.
    void fetchNow();

    qint64 ticks() const { return m_ticks; }
    int fetches() const { return m_fetches; }
    int skipped() const { return m_skipped; }
    bool busy() const { return m_busy; }
    const QByteArray &picture() const { return m_picture; }

Q_SIGNALS:
    // The decoded bytes of a new picture.
    void pictureChanged(const QByteArray &bytes);

private:
    QCoro::Task<> fetchOnce();

    Fetch m_fetch;
    Every m_every;
    QTimer m_timer;
    qint64 m_ticks = 0;
    int m_fetches = 0;
    int m_skipped = 0;
    bool m_busy = false;
    QString m_lastText;
    QByteArray m_picture;
};
