// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <utility>

// The addresses whose picture could not be had, with when. A later ask fetches again once the
// pause has passed (the download cache's own pause between two tries of one address), so that the
// rows painting a missing picture do not ask for it at every paint, and a picture that appears
// later still shows.
class PictureFailures
{
public:
    using Clock = std::function<qint64()>; // ms since 1970
    static constexpr qint64 PauseSeconds = 600;

    // Whether the address failed less than the pause ago; an older failure is forgotten here, so
    // the caller fetches again.
    bool holds(const QString &address)
    {
        const auto failed = m_when.constFind(address);
        if (failed == m_when.constEnd())
            return false;
        if (now() - *failed < PauseSeconds * 1000)
            return true;
        m_when.erase(failed);
        return false;
    }
    bool contains(const QString &address) const { return m_when.contains(address); }
    void add(const QString &address) { m_when.insert(address, now()); }
    void remove(const QString &address) { m_when.remove(address); }
    void clear() { m_when.clear(); }
    // The time failures are measured by; none: the system's.
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    qint64 now() const { return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch(); }

    QHash<QString, qint64> m_when;
    Clock m_clock;
};
