// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/tables/font_table.h"

#include <QSet>
#include <gtest/gtest.h>

// Pins the font table by its length, its ends, a few positions and its one repeated name, then
// checks that the names can be joined with commas into one string and split back unchanged. That
// round trip holds only while no name contains a comma itself.
TEST(FontTable, HoldsTheFullListInItsOrderWithOneNameDoubled)
{
    const QStringList &fonts = Config::avafonts();
    ASSERT_EQ(fonts.size(), 466);
    EXPECT_EQ(fonts.first(), "Lucida Sans");
    EXPECT_EQ(fonts.last(), "ZWAdobeF");
    // The three runs start where they should; a dropped or merged line shifts them.
    EXPECT_EQ(fonts.at(31), "Bahnschrift");
    EXPECT_EQ(fonts.at(45), "Abadi MT Condensed Light");
    EXPECT_EQ(fonts.at(7), "MS Outlook");
    EXPECT_EQ(fonts.at(39), "MS Outlook");
    // A set folds repeats: 466 entries give 465 names because "MS Outlook" stands at both 7 and
    // 39.
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()).size(), 465);
    EXPECT_TRUE(fonts.contains("MYRIAD PRO"));
    EXPECT_TRUE(fonts.contains("ADOBE CASLON PRO"));
}

TEST(FontTable, AJoinedDrawSplitsBackIntoTheSameNames)
{
    const QStringList &fonts = Config::avafonts();
    for (const QString &name : fonts) {
        EXPECT_FALSE(name.contains(QLatin1Char(','))) << name.toStdString();
        EXPECT_EQ(name, name.trimmed()) << name.toStdString();
        EXPECT_FALSE(name.isEmpty());
    }
    // split keeps empty parts by default, so the comparison covers every entry in its place, the
    // repeated name included.
    EXPECT_EQ(fonts.join(QLatin1Char(',')).split(QLatin1Char(',')), fonts);
}
