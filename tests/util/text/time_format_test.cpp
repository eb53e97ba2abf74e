// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/time_format.h"

#include <gtest/gtest.h>

using namespace Tools;

namespace {

const QTimeZone Shanghai("Asia/Shanghai");

// A clock in Shanghai (UTC+8, no summer time) at the given local time.
Clock shanghaiAt(const QString &local)
{
    const QDateTime at = QDateTime::fromString(local, Qt::ISODate);
    return {Shanghai, QDateTime(at.date(), at.time(), Shanghai)};
}

constexpr qint64 March5 = 1709618829; // 2024-03-05 14:07:09 in Shanghai

TEST(TimestampToStr, Forms)
{
    const Clock clock = shanghaiAt(QStringLiteral("2024-03-05T18:00:00"));
    struct Case
    {
        const char *name;
        qint64 time;
        TimeText format;
        const char *expected;
    } cases[] = {
        {"full by default", March5, {}, "2024-03-05 14:07:09"},
        {"milliseconds read as the same moment", March5 * 1000 + 999, {}, "2024-03-05 14:07:09"},
        {"without seconds", March5, {.showSec = false}, "2024-03-05 14:07"},
        {"date", March5, {.onlyDate = true}, "2024-03-05"},
        {"time", March5, {.onlyTime = true}, "14:07"},
        {"time wins over the message form", March5, {.msgTime = true, .onlyTime = true}, "14:07"},
        {"short in this year", March5, {.showTodayYear = false}, "03-05 14:07:09"},
        {"short without seconds", March5, {.showSec = false, .showTodayYear = false}, "03-05 14:07"},
        {"short date", March5, {.onlyDate = true, .showTodayYear = false}, "03-05"},
        {"another year keeps its year", 1685577600, {.showTodayYear = false}, "2023-06-01 08:00:00"},
        {"no time", 0, {}, "--"},
        {"no time, own text", 0, {.msgEmpty = QStringLiteral("never")}, "never"},
        // 11 digits are still seconds (a date far ahead), 12 digits are milliseconds.
        {"11 digits as seconds", 99999999999, {.onlyDate = true}, "5138-11-16"},
        {"12 digits as milliseconds", 100000000000, {.onlyDate = true}, "1973-03-03"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timestampToStr(c.time, c.format, clock), QString::fromLatin1(c.expected));
    }
}

TEST(TimestampToStr, MessageDays)
{
    const TimeText chat{.msgTime = true};
    struct Case
    {
        const char *name;
        const char *now;
        qint64 time;
        const char *expected;
    } cases[] = {
        {"today", "2024-03-05T18:00:00", March5, "Today"},
        {"yesterday across a month", "2024-02-01T09:00:00", 1706715000, "Yesterday"},
        {"two days back shows the chat date", "2024-02-01T09:00:00", 1706587200, "30/01/24"},
        {"yesterday across a year", "2024-01-01T08:00:00", 1704024000, "Yesterday"},
        {"a later day shows the chat date", "2024-03-04T08:00:00", March5, "05/03/24"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timestampToStr(c.time, chat, shanghaiAt(QString::fromLatin1(c.now))), QString::fromLatin1(c.expected));
    }
}

TEST(TimestampToStr, TheZoneComesFromTheClock)
{
    const Clock utc{QTimeZone::utc(), QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc())};
    EXPECT_EQ(timestampToStr(March5, {}, utc), QStringLiteral("2024-03-05 06:07:09"));
    EXPECT_EQ(timestampToStr(March5, {}, shanghaiAt(QStringLiteral("2024-03-05T12:00:00"))),
              QStringLiteral("2024-03-05 14:07:09"));
}

TEST(DateToTimestamp, ReadsDatesAndTimes)
{
    const Clock clock = shanghaiAt(QStringLiteral("2024-03-05T18:00:00"));
    struct Case
    {
        const char *text;
        qint64 expected;
    } cases[] = {
        {"2024-03-05 14:07:09", March5},
        {"2024-03-05T14:07:09", March5},
        {"2024-03-05", 1709568000},
        {"20240305", 1709568000},
        {"2024-03-05 14:07", March5 - 9},
        {"2024-03-05 14:07:08.250", March5},      // a part of a second rounds up
        {"2024-03-05 14:07:09.000", March5},      // a zero fraction does not
        {"2024-03-05 14:07:09.0004", March5},     // nor less than a millisecond
        {"2024-03-05 14:07:08.0019", March5},     // a whole millisecond does
        {"2024-03-05T06:07:09Z", March5},         // zone suffixes override the local zone
        {"2024-03-05 14:07:09+08:00", March5},
        {"2024-03-05 07:07:09+0100", March5},
        {"2024-03-05 01:07:09-05", March5},
        {"", 0},
        {"yesterday", 0},
        {"2024-02-30", 0},
        {"2024-13-01", 0},
        {"2024-03-05 24:00:00", 0},
        {"2024-03-05 14:07:09 extra", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dateToTimestamp(QString::fromLatin1(c.text), clock), c.expected);
    }
}

TEST(DateToTimestamp, RoundTripsTheDateFormToTheStartOfTheDay)
{
    // The scheduler finds the start of today this way.
    const Clock clock = shanghaiAt(QStringLiteral("2024-03-05T18:00:00"));
    const QString today = timestampToStr(March5, {.onlyDate = true}, clock);
    EXPECT_EQ(dateToTimestamp(today, clock), 1709568000);
}

TEST(DateDesc, TodayYesterdayOrTheText)
{
    const Clock clock = shanghaiAt(QStringLiteral("2024-03-01T01:00:00"));
    EXPECT_EQ(dateDesc(QStringLiteral("2024-03-01"), clock), QStringLiteral("Today"));
    EXPECT_EQ(dateDesc(QStringLiteral("2024-02-29"), clock), QStringLiteral("Yesterday"));
    EXPECT_EQ(dateDesc(QStringLiteral("2024-02-28"), clock), QStringLiteral("2024-02-28"));
    EXPECT_EQ(dateDesc(QStringLiteral("not a date"), clock), QStringLiteral("not a date"));
}

} // namespace
