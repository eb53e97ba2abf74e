// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "painted_marks.h"

#include "icon_fonts.h"
#include "theme.h"

#include <QPainter>

namespace PaintedMarks {

QPixmap clear(QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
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

void personMark(QPainter *painter, const QRect &circle, qreal ratio)
{
    const int mark = circle.width() / 2;
    painter->drawPixmap(circle.left() + (circle.width() - mark) / 2, circle.top() + (circle.height() - mark) / 2,
                        Icons::glyphPixmap(Icons::fontAwesome(mark), Icons::Fa::User, mark, Theme::Primary, ratio));
}

} // namespace PaintedMarks
