// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "websocket/msg_id.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 1, day), QTime(hour, minute, second));
}

TEST(MsgIdTest, DayHourMinuteSecondThenFiveRandomDigits)
{
    EXPECT_EQ(MsgId::genMsgId(at(17, 11, 5, 9), 42), 17110509'00042LL);
    EXPECT_EQ(MsgId::genMsgId(at(31, 23, 59, 59), 99999), 31235959'99999LL) << "the largest: 13 digits";
    EXPECT_EQ(MsgId::genMsgId(at(1, 0, 0, 0), 0), 1000000'00000LL);
    EXPECT_EQ(MsgId::genMsgId(at(1, 0, 0, 0), 100000), 1000000'00000LL) << "random kept to five digits";
}

TEST(MsgIdTest, PaddedPartsKeepDifferentTimesApart)
{
    // Unpadded, day 1 at 12:00:00 and day 11 at 2:00:00 would both read "11200..." .
    EXPECT_NE(MsgId::genMsgId(at(1, 12, 0, 0), 7), MsgId::genMsgId(at(11, 2, 0, 0), 7));
    EXPECT_NE(MsgId::genMsgId(at(2, 1, 1, 1), 7), MsgId::genMsgId(at(21, 1, 1, 0), 7));
}

TEST(MsgIdTest, NowFitsTheShape)
{
    const qint64 id = MsgId::genMsgId();
    EXPECT_GE(id, 1000000'00000LL);
    EXPECT_LE(id, 31235959'99999LL);
}

} // namespace
