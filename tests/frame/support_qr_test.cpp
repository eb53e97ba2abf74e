// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/support_qr.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(SupportQr, PictureOfALinkHasTheCodeInsideAQuietZone)
{
    const QString link = QStringLiteral("https://chat.example.com/support/room?id=42");
    const QImage image = SupportQr::picture(link, 240);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(240, 240));
    // The encoder is in its own module, opened for this picture.
    EXPECT_TRUE(mapped("libqrencode"));
    // Version 3 (29 modules) at this length: 33 cells with the quiet zone.
    const double cell = 240.0 / 33;
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)) << "quiet zone";
    EXPECT_EQ(image.pixel(int(2.5 * cell), int(2.5 * cell)), qRgb(0, 0, 0)) << "finder pattern's corner";
    EXPECT_EQ(image.pixel(int(3.5 * cell), int(3.5 * cell)), qRgb(255, 255, 255)) << "finder pattern's ring";
    EXPECT_EQ(image.pixel(int(5.5 * cell), int(5.5 * cell)), qRgb(0, 0, 0)) << "finder pattern's centre";
    EXPECT_EQ(SupportQr::picture(link, 240), image);
    EXPECT_NE(SupportQr::picture(link + QLatin1Char('3'), 240), image);
}

TEST(SupportQr, NoPictureWhatCannotBeEncoded)
{
    const struct
    {
        const char *name;
        QString text;
        int side;
    } cases[] = {
        {"empty text", QString(), 240},
        {"no room", QStringLiteral("https://chat.example.com/"), 0},
        {"longer than the largest code holds", QString(3000, QLatin1Char('x')), 240},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(SupportQr::picture(c.text, c.side).isNull()) << c.name;
    // Text with a zero byte is data like any other.
    EXPECT_FALSE(SupportQr::picture(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), 100).isNull());
}

} // namespace
