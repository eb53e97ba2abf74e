// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QBrush>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QColor;
class QPainter;
class QString;

// The first steps of the small pictures the screens paint themselves (badges, round avatars,
// logos on their discs): a clear picture to paint on, and a plain disc as the ground of a mark.
namespace PaintedMarks {

// A clear (fully transparent) picture `size` logical pixels large for the device pixel ratio.
QPixmap clear(QSize size, qreal ratio = 1.0);
// The same for a size in fractions of a pixel; the pixels are the size times the ratio, rounded.
QPixmap clear(QSizeF size, qreal ratio);

// Fills `rect` with a disc of `brush`, smoothed and without an outline. The painter keeps those
// settings (antialiasing on, no pen, the brush) for what is drawn next.
void disc(QPainter *painter, const QRectF &rect, const QBrush &brush);

// A one-colour picture (an SVG resource) drawn side logical pixels square in colour, whatever
// colours the file holds; made once per picture, side, colour and ratio (the window's thread only).
// A path that is no picture gives a clear one.
QPixmap tinted(const QString &path, int side, const QColor &colour, qreal ratio);

} // namespace PaintedMarks
