// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace Tools {

// The time zone dates are shown in and the present moment. The program uses the computer's; tests
// give their own so that results do not depend on the machine.
struct Clock
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    QDateTime now = QDateTime::currentDateTimeUtc();

    static Clock system() { return {}; }
    QDateTime localNow() const { return now.toTimeZone(zone); }
};

// The first moment of a date in a zone (Unix seconds). Where the clocks go back over midnight the
// date begins twice at 00:00, and QDate::startOfDay may give the second: the date begins at the
// first. Where the clocks skip midnight, it begins when they land.
inline qint64 firstMomentOf(QDate day, const QTimeZone &zone)
{
    qint64 t = day.startOfDay(zone).toSecsSinceEpoch();
    // Each step goes back to the 00:00 of the earlier reading of the day's wall clock; a date has
    // at most a few.
    for (int step = 0; step < 4; ++step) {
        const QDateTime before = QDateTime::fromSecsSinceEpoch(t - 1, zone);
        if (before.date() != day)
            break;
        t = t - 1 - before.time().msecsSinceStartOfDay() / 1000;
    }
    return t;
}

} // namespace Tools
