// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/theme/painted_marks.h"

#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

bool allClear(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

// A clear picture has the pixels of its logical size at the ratio, that ratio, and nothing on it;
// a fractional size is rounded to whole pixels.
TEST(PaintedMarks, AClearPictureHasTheSizeAtTheRatioAndIsTransparent)
{
    const struct
    {
        QSize size;
        qreal ratio;
        QSize pixels;
    } cases[] = {{{20, 20}, 1.0, {20, 20}}, {{32, 16}, 2.0, {64, 32}}, {{16, 16}, 3.0, {48, 48}},
                 {{40, 40}, 1.25, {50, 50}}, {{15, 15}, 1.5, {23, 23}}};
    for (const auto &c : cases) {
        const QPixmap picture = PaintedMarks::clear(c.size, c.ratio);
        EXPECT_EQ(picture.size(), c.pixels) << c.ratio;
        EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
        EXPECT_TRUE(allClear(picture.toImage())) << c.ratio;
    }
    const QPixmap flag = PaintedMarks::clear(QSizeF(14 * 1.35, 14), 2.0);
    EXPECT_EQ(flag.size(), QSize(38, 28));
    EXPECT_TRUE(allClear(flag.toImage()));
}

// The disc is the disc the marks were drawn with by hand, pixel for pixel, at whole and fractional
// ratios, for whole and fractional rectangles and a gradient; what is drawn after it keeps the
// painter's settings.
TEST(PaintedMarks, ADiscIsTheHandDrawnDisc)
{
    const QColor colour(0x1E, 0x78, 0xC8);
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const int side : {12, 20, 32, 47}) {
            QLinearGradient gradient(0, 0, side, side);
            gradient.setColorAt(0, Qt::red);
            gradient.setColorAt(1, Qt::blue);
            const QBrush brushes[] = {colour, gradient};
            const QRectF rects[] = {QRect(0, 0, side, side), QRectF(1.5, 1.5, side - 3, side - 3)};
            for (const QBrush &brush : brushes) {
                for (const QRectF &rect : rects) {
                    QPixmap byHand(QSize(side, side) * ratio);
                    byHand.setDevicePixelRatio(ratio);
                    byHand.fill(Qt::transparent);
                    {
                        QPainter p(&byHand);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setPen(Qt::NoPen);
                        p.setBrush(brush);
                        p.drawEllipse(rect);
                        p.drawEllipse(QRectF(0, 0, side / 3.0, side / 3.0));
                    }
                    QPixmap helped = PaintedMarks::clear(QSize(side, side), ratio);
                    {
                        QPainter p(&helped);
                        PaintedMarks::disc(&p, rect, brush);
                        p.drawEllipse(QRectF(0, 0, side / 3.0, side / 3.0));
                    }
                    EXPECT_EQ(helped.toImage(), byHand.toImage()) << ratio << " " << side << " " << rect.x();
                }
            }
        }
    }
}

} // namespace
