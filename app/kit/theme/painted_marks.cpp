// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "painted_marks.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace PaintedMarks {

// Both sides are multiplied by the ratio and rounded to whole pixels: 15 by 15 at 1.5 gives 22.5,
// so 23 by 23 pixels.
QPixmap clear(QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined until filled.
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap clear(QSizeF size, qreal ratio)
{
    QPixmap picture((size * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

void disc(QPainter *painter, const QRectF &rect, const QBrush &brush)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawEllipse(rect);
}

QPixmap tinted(const QString &path, int side, const QColor &colour, qreal ratio)
{
    static QHash<QString, QPixmap> made;
    // The ratio enters the key in whole hundredths, 1.25 as 125, so ratios that differ by less may
    // share a picture. The colour's alpha is part of the key too.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(path).arg(side).arg(colour.rgba()).arg(qRound(ratio * 100));
    if (const auto at = made.constFind(key); at != made.constEnd())
        return *at;
    QPixmap picture = clear(QSize(side, side), ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(path).render(&painter, QRectF(0, 0, side, side));
    // From here the fill keeps the alpha already painted and replaces only the colour: under an
    // opaque colour, a half-covered edge pixel stays half covered.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(0, 0, side, side), colour);
    // Painting ends before the picture is copied, so the table and the caller share the finished
    // pixels.
    painter.end();
    made.insert(key, picture);
    return picture;
}

} // namespace PaintedMarks
