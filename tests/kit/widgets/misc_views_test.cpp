// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "view_fixture.h"

#include "kit/widgets/country_icon.h"
#include "kit/widgets/sys_icon.h"
#include "kit/theme/theme.h"

#include <QApplication>

namespace {

// The style sheet is a resource of a static library: it must be linked in and spell the colours
// the code names.
TEST(Theme, StyleSheetComesFromTheResource)
{
    const QString sheet = Theme::styleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(sheet.contains(Theme::css(Theme::Primary), Qt::CaseInsensitive));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QPushButton#Primary")));
    const QString before = qApp->styleSheet();
    Theme::apply(*qApp);
    EXPECT_EQ(qApp->styleSheet(), sheet);
    qApp->setStyleSheet(before);
}

TEST(CountryIcon, FlagOfTheLongestCallingCode)
{
    const QList<Tools::CountryCode> countries{{86, "cn"}, {852, "hk"}, {85, "zz"}};
    std::unique_ptr<QWidget> flag(Tools::getCountryIcon(QStringLiteral("85291234567"), countries));
    EXPECT_EQ(flag->size(), QSize(14, 10)) << "1.35 times as wide as high";
    std::unique_ptr<QWidget> larger(Tools::getCountryIcon(QStringLiteral("8613800000000"), countries, 20));
    EXPECT_EQ(larger->size(), QSize(27, 20));

    // The pictures differ: 852 is not drawn as 86.
    EXPECT_NE(Tools::countryFlag(QStringLiteral("HK"), 10).toImage(), Tools::countryFlag(QStringLiteral("CN"), 10).toImage());

    for (const char *number : {"4420000000", "85512345"}) {
        SCOPED_TRACE(number);
        std::unique_ptr<QWidget> none(Tools::getCountryIcon(QString::fromLatin1(number), countries));
        EXPECT_EQ(none->size(), QSize(0, 0)) << "no country, or no flag for its code";
    }
    EXPECT_TRUE(Tools::countryFlag(QStringLiteral("../x"), 10).isNull());
}

TEST(SysIcon, DrawsItsGlyph)
{
    SysIcon icon(Icons::Fa::ArrowsRotate, 24, Qt::black);
    EXPECT_EQ(icon.size(), QSize(24, 24));
    QImage image = icon.grab().toImage();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(inked, 20) << "the icon font is loaded and has the glyph";
}

} // namespace
