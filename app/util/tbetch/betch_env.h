// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/text/clock.h"

#include <QDate>
#include <QHash>
#include <QTimeZone>

#include <functional>

// What a batch expansion reads of the world: the present moment, the time zone its days are
// counted in, and the source of its random gaps. The program passes the computer's; tests pass
// their own, so that every start time is known in advance.
struct BetchEnv
{
    Tools::Clock clock;
    // A uniformly drawn whole number from 0 to bound - 1 (bound > 0).
    std::function<qint64(qint64 bound)> draw;

    static BetchEnv system();
    // The present in whole seconds, rounded up.
    qint64 now() const;
};

// Local calendar dates of Unix times in one time zone. Batch timelines ask for the date of nearly
// every task while staying days on one date, so the last date looked up is kept with its bounds;
// the devices of a job walk through the same dates, so every midnight is worked out once.
class LocalDays
{
public:
    explicit LocalDays(QTimeZone zone);

    QDate dayOf(qint64 t);
    // The first second of the date (its local midnight).
    qint64 midnight(QDate day);
    // The window start of the date after `day`: taken from the calendar, never by adding 86,400 s
    // to a midnight, which on a daylight-saving day lands an hour off or on the same date.
    qint64 nextDayAt(QDate day, qint64 secondsAfterMidnight) { return midnight(day.addDays(1)) + secondsAfterMidnight; }

private:
    void load(QDate day);
    qint64 midnightOf(QDate day);

    QTimeZone m_zone;
    QHash<qint64, qint64> m_midnights; // by Julian day
    QDate m_day;
    qint64 m_start = 0;
    qint64 m_end = 0; // midnight of the next date
};
