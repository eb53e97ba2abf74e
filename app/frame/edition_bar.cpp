// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "edition_bar.h"

#include "util/config/mv.h"

#include <QPainter>

void paintEditionBar(QPainter &painter, const QRect &rect)
{
    const QString edition = Mv::edition();
    painter.fillRect(rect, QColor::fromRgba(Mv::color1().value(edition)));
    painter.setPen(QColor::fromRgba(Mv::color2().value(edition)));
    painter.drawLine(rect.topLeft(), rect.topRight());
}
