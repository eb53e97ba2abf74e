// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/country_model.h"
#include "model/record_types.h"
#include "util/text/country_match.h"
#include "util/text/tools_text.h"

#include <gtest/gtest.h>
#include <memory_box.h>

using namespace Tools;

namespace {

TEST(Cmd5, DigestsTheUtf8Bytes)
{
    EXPECT_EQ(cmd5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(cmd5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // The UTF-8 bytes, not Latin-1 or UTF-16.
    EXPECT_EQ(cmd5(QStringLiteral("\u00e9")), QStringLiteral("66ddcd97cfdeabb2f6fb8a999b4bc76f"));
    EXPECT_EQ(cmd5(QStringLiteral("\u4e2d\u6587")), QStringLiteral("a7bac2239fcdcb3a067903d8077c4a07"));
}

// An outside name in a button or a menu shows its "&" as typed.
TEST(MenuText, AmpersandsStayCharacters)
{
    EXPECT_EQ(Tools::menuText(QStringLiteral("R&D")), QStringLiteral("R&&D"));
    EXPECT_EQ(Tools::menuText(QStringLiteral("a && b&")), QStringLiteral("a &&&& b&&"));
    EXPECT_EQ(Tools::menuText(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(GenRand, StaysInItsRange)
{
    for (int i = 0; i < 200; ++i) {
        const int n = genRand(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
    }
    EXPECT_EQ(genRand(5, 5), 5);
    EXPECT_EQ(genRand(9, 2), 9);
    EXPECT_EQ(genRand(7, 8), 7);
    // The widest range does not overflow.
    const int wide = genRand(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(IsAscii, CodeUnitsUpTo127)
{
    EXPECT_TRUE(isAscii(QString()));
    EXPECT_TRUE(isAscii(QStringLiteral("Hello, world ~\x7f")));
    EXPECT_FALSE(isAscii(QStringLiteral("caf\u00e9")));
    EXPECT_FALSE(isAscii(QStringLiteral("\U0001F600")));
}

TEST(HexStringToHexInt, Colours)
{
    struct Case
    {
        const char *text;
        quint32 expected;
    } cases[] = {
        {"#3F51B5", 0xFF3F51B5},
        {"3F51B5", 0xFF3F51B5},
        {"#803F51B5", 0x803F51B5},
        {"#3f51b5", 0xFF3F51B5},
        {"", 0xFF3F51B5},
        {"#FFF", 0x00000FFF}, // not six characters: read as it stands
        // Not a colour: the default instead of a failure in the list that draws it.
        {"#GG51B5", 0xFF3F51B5},
        {"red", 0xFF3F51B5},
        {"#", 0xFF3F51B5},
        {"#1FF3F51B5", 0xFF3F51B5},
        {"-3F51B5", 0xFF3F51B5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hexStringToHexInt(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(GetOnlineColor, ByFilterWord)
{
    EXPECT_EQ(getOnlineColor(QStringLiteral("All")), 0xFF3F51B5u);
    EXPECT_EQ(getOnlineColor(QStringLiteral("Online")), 0xFF4CAF50u);
    EXPECT_EQ(getOnlineColor(QStringLiteral("Disonline")), 0xFFF44336u);
    EXPECT_EQ(getOnlineColor(QStringLiteral("online")), 0xFF3F51B5u);
}

TEST(ExtractTiktok, ProfileLinks)
{
    const QString text = QStringLiteral(
        "Shop: https://www.tiktok.com/@shop_one?lang=en and HTTP://M.TIKTOK.COM/bob\n"
        "again https://www.tiktok.com/@shop_one, video https://vm.tiktok.com/abc, "
        "https://tiktok.com/@x.y https://www.tiktok.com/ https://www.tiktok.company/@z "
        "ftp://tiktok.com/@nope");
    EXPECT_EQ(extractTiktok(text), QStringList({"https://www.tiktok.com/@shop_one", "HTTP://M.TIKTOK.COM/bob",
                                                "https://tiktok.com/@x"}));
    EXPECT_TRUE(extractTiktok(QString()).isEmpty());
}

TEST(CountryForNumber, LongestCallingCodeWins)
{
    const QList<CountryCode> countries{{86, "cn"}, {852, "hk"}, {1, "us"}, {1, "ca"}, {85, "xx"}, {44, "gb"}};
    EXPECT_EQ(countryForNumber(QStringLiteral("85291234567"), countries), QStringLiteral("HK"));
    EXPECT_EQ(countryForNumber(QStringLiteral("8613800000000"), countries), QStringLiteral("CN"));
    EXPECT_EQ(countryForNumber(QStringLiteral("8551234"), countries), QStringLiteral("XX"));
    // Countries sharing a code: the first in the given order.
    EXPECT_EQ(countryForNumber(QStringLiteral("12025550123"), countries), QStringLiteral("US"));
    EXPECT_EQ(countryForNumber(QStringLiteral("33123456"), countries), QString());
    EXPECT_EQ(countryForNumber(QString(), countries), QString());
}

TEST(CountryForNumber, FromTheCountryBox)
{
    registerRecordTypes();
    MvTest::MemoryBox box(QStringLiteral("country"));
    CountryModel china;
    china.id = 1;
    china.code = 86;
    china.codeEn = QStringLiteral("cn");
    CountryModel hongKong;
    hongKong.id = 2;
    hongKong.code = 852;
    hongKong.codeEn = QStringLiteral("hk");
    box.putRecord(QStringLiteral("1"), china);
    box.putRecord(QStringLiteral("2"), hongKong);
    box.put(QStringLiteral("other"), QStringLiteral("not a country"));
    const QList<CountryCode> codes = countryCodes(box);
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(countryForNumber(QStringLiteral("85291234567"), codes), QStringLiteral("HK"));
}

} // namespace
