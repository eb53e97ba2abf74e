// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "websocket/msg_id.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

TEST(MsgIdTest, DayHourMinuteSecondWithoutLeadingZerosThenFiveRandomDigits)
{
    const struct
    {
        QDateTime at;
        quint32 random;
        qint64 id;
    } cases[] = {
        {at(5, 18, 1, 23), 42, 518123'00042LL},     // 18:01:23: the minute is "1", not "01"
        {at(17, 11, 5, 9), 42, 171159'00042LL},
        {at(31, 23, 59, 59), 99999, 31235959'99999LL}, // the largest: 13 digits
        {at(1, 0, 0, 0), 0, 1000'00000LL},           // the smallest
        {at(1, 0, 0, 0), 100000, 1000'00000LL},      // random kept to five digits
        {at(9, 9, 9, 9), 7, 9999'00007LL},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.at.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(MsgId::genMsgId(c.at, c.random), c.id);
    }
}

TEST(MsgIdTest, NowFitsTheShape)
{
    const qint64 id = MsgId::genMsgId();
    EXPECT_GE(id, 1000'00000LL);
    EXPECT_LE(id, 31235959'99999LL);
}

} // namespace
