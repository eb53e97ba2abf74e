// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "icon_colour.h"
#include "kit/theme/icon_fonts.h"

#include <QPainter>
#include <QPixmapCache>
#include <gtest/gtest.h>

#include <string>

namespace {

// The glyph as QPainter draws it as text: what the icons looked like before they were drawn from
// raw fonts.
QImage drawnAsText(const QFont &font, char32_t glyph, int size, const QColor &color, qreal ratio)
{
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    painter.end();
    return pixmap.toImage();
}

// Each icon glyph is drawn pixel for pixel as the text-drawn glyph: in both icon fonts, at the
// size a face is first asked for and at sizes taken from it, smaller and larger, in squares of
// other sides, at two device ratios. Text fonts stay text: one of one face, and one that falls
// back to others.
TEST(IconFonts, GlyphPixmapsAreTheTextDrawnGlyphs)
{
    QPixmapCache::clear();
    const QColor colour(0x3A, 0x6F, 0xF0);
    const struct
    {
        QFont (*font)(int);
        char32_t glyph;
    } glyphs[] = {
        {[](int px) { return Icons::fontAwesome(px); }, Icons::Fa::ArrowsRotate},
        {[](int px) { return Icons::fontAwesome(px); }, 0xF232},
        {[](int px) { return Icons::fontAwesome(px); }, Icons::Fa::Thumbtack},
        {&Icons::material, Icons::Md::Api},
        {&Icons::material, Icons::Md::HighlightOff},
        {[](int px) {
             QFont plain;
             plain.setPixelSize(px);
             return plain;
         },
         U'M'},
        {[](int px) {
             QFont single;
             single.setPixelSize(px);
             single.setStyleStrategy(QFont::NoFontMerging);
             return single;
         },
         U'g'},
    };
    for (const auto &entry : glyphs)
        for (const qreal ratio : {1.0, 2.0})
            for (const int px : {16, 9, 22, 16, 13, 28, 40})
                for (const int side : {px, px + 2, px - 1, px + 7}) {
                    const QFont font = entry.font(px);
                    EXPECT_EQ(Icons::glyphPixmap(font, entry.glyph, side, colour, ratio).toImage(),
                              drawnAsText(font, entry.glyph, side, colour, ratio))
                        << font.family().toStdString() << " glyph " << std::hex << quint32(entry.glyph) << std::dec
                        << " at " << px << " px in " << side << " at ratio " << ratio;
                }
}

// The glyphs the packaged Font Awesome lacks (it is of an older edition) are Material Icons' at the
// same size, never blank: the crossed speaker of a muted chat, the arrow out of a square, the open
// box, the person with a gear, the stack of layers. Other glyphs, and Material's own codes, stay.
TEST(IconFonts, GlyphsMissingFromFontAwesomeComeFromMaterialIcons)
{
    const QColor colour(0x90, 0xA4, 0xAE);
    const struct
    {
        char32_t fontAwesome;
        char32_t material;
    } standIns[] = {
        {Icons::Fa::VolumeXmark, Icons::Md::VolumeOff},
        {Icons::Fa::UpRightFromSquare, Icons::Md::OpenInNew},
        {Icons::Fa::BoxOpen, Icons::Md::Inventory2},
        {Icons::Fa::UserGear, Icons::Md::ManageAccounts},
        {Icons::Fa::LayerGroup, Icons::Md::Layers},
    };
    for (const auto &standIn : standIns)
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::to_string(quint32(standIn.fontAwesome)) + " at ratio " + std::to_string(ratio));
            const QPixmap drawn = Icons::glyphPixmap(Icons::fontAwesome(14), standIn.fontAwesome, 16, colour, ratio);
            EXPECT_EQ(drawn.toImage(),
                      Icons::glyphPixmap(Icons::material(14), standIn.material, 16, colour, ratio).toImage());
            EXPECT_TRUE(MvTest::iconPaints(QIcon(drawn), colour));
        }
    EXPECT_NE(Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::VolumeXmark, 16, colour).toImage(),
              Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::VolumeOff, 16, colour).toImage())
        << "the muted mark is not the plain speaker";
    const Icons::FaceGlyph speaker = Icons::drawnGlyph(Icons::fontAwesome(14), Icons::Fa::VolumeOff);
    EXPECT_EQ(speaker.font, Icons::fontAwesome(14));
    EXPECT_EQ(speaker.glyph, Icons::Fa::VolumeOff);
    const Icons::FaceGlyph own = Icons::drawnGlyph(Icons::material(14), Icons::Fa::VolumeXmark);
    EXPECT_EQ(own.font, Icons::material(14));
    EXPECT_EQ(own.glyph, Icons::Fa::VolumeXmark);
}

} // namespace
