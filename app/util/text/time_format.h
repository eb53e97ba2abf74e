// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "clock.h"

#include <QString>

namespace Tools {

// How timestampToStr writes a time; the defaults give "2024-03-05 14:07:09".
struct TimeText
{
    QString msgEmpty = QStringLiteral("--"); // answer for no time (0)
    bool msgTime = false;                    // "Today", "Yesterday" or "05/03/24"
    bool onlyDate = false;
    bool onlyTime = false; // "14:07"
    bool showSec = true;
    bool showTodayYear = true; // false: leave out the year of dates in this year
};

// A Unix time of fewer than 12 digits is seconds, a longer one milliseconds; 0 is no time.
QString timestampToStr(qint64 time, const TimeText &format = {}, const Clock &clock = Clock::system());

// Reads "2024-03-05", "2024-03-05 14:07:09" or "2024-03-05T14:07:09.5+08:00" style texts (local time
// without a zone suffix) and answers the Unix seconds, rounded up to a whole second; 0 for anything
// that cannot be read.
qint64 dateToTimestamp(const QString &text, const Clock &clock = Clock::system());

// "Today" or "Yesterday" for a date text ("2024-03-05") of today or of 24 hours ago; otherwise the
// text as it is.
QString dateDesc(const QString &date, const Clock &clock = Clock::system());

} // namespace Tools
