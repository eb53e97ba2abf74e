// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/log/log_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LogText, OutsideTextIsOneEscapedLineOfASaneLength)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int length;
        QString shown;
    };
    const Case cases[] = {
        {"plain JSON", QByteArrayLiteral(R"({"code":200})"), 160, QStringLiteral(R"({"code":200})")},
        {"a forged log line", QByteArrayLiteral("ok\n2026-01-01 00:00:00 error   forged"), 160,
         QStringLiteral("ok\\n2026-01-01 00:00:00 error   forged")},
        {"terminal escapes and tabs", QByteArrayLiteral("\x1b[31mred\tx\\"), 160, QStringLiteral("\\x1b[31mred\\tx\\\\")},
        {"not UTF-8", QByteArrayLiteral("a\xff\xfe" "b"), 160, QStringLiteral("a\\xff\\xfeb")},
        {"UTF-8 kept", QByteArray("Bắt đầu"), 160, QStringLiteral("Bắt đầu")},
        {"cut", QByteArray(1000, 'x'), 10, QStringLiteral("xxxxxxxxxx… (1000 bytes)")},
        {"empty", QByteArray(), 10, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LogText::outside(c.bytes, c.length), c.shown) << c.name;
}

} // namespace
