// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/glyph_codes.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

class QPainter;

// The two icon fonts of the shared views: Font Awesome (pager, menus, screens) and Material Icons
// (toasts and a few buttons). Both come from Debian font packages: Font Awesome is taken as the
// installed font fontconfig knows, Material Icons from its installed TrueType file, on first use.
namespace Icons {

enum class FaStyle {
    Solid,
    Regular,
    Brands
};

QFont fontAwesome(int pixelSize, FaStyle style = FaStyle::Solid);
QFont material(int pixelSize);

// Sets up both families now, before any text is laid out. Registering Material Icons from its
// file makes Qt drop its font database and every font engine made so far, so a screen that sets it
// up while it is built lays its text out again. Font Awesome comes first: it is taken from the
// installed fonts, which fills Qt's font database, and a file registered into a filled database is
// the one drawn (into an empty one, Qt would take fontconfig's WOFF2 copy of Material Icons, slow
// to unpack).
void setUpFamilies();

// A glyph as it is drawn: the packaged Font Awesome is of an older edition and lacks a few glyphs
// its current one names (the crossed speaker of a muted chat, the arrow out of a square, the open
// box, the person with a gear), which are drawn from Material Icons at the same size instead.
// Every other glyph, and every other font, stays as it is.
struct FaceGlyph
{
    QFont font;
    char32_t glyph = 0;
};
FaceGlyph drawnGlyph(const QFont &font, char32_t glyph);

// One glyph drawn into a square pixmap of `size` logical pixels for the given device ratio, kept
// in the pixmap cache for the next call with the same font, glyph, size, colour and ratio.
QPixmap glyphPixmap(const QFont &font, char32_t glyph, int size, const QColor &color, qreal ratio = 1.0);
// The person mark a round avatar shows while it has no picture: half the circle's side, in its
// middle, in the primary colour.
void personMark(QPainter *painter, const QRect &circle, qreal ratio);
QIcon faIcon(char32_t glyph, int size, const QColor &color, FaStyle style = FaStyle::Solid);
QIcon materialIcon(char32_t glyph, int size, const QColor &color);

} // namespace Icons
