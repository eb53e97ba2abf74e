// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_palette.h"

#include "kit/theme/theme.h"
#include "model/topic.h"
#include "util/store/settings_key.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace ChatPalette {

QColor colorByMsg(const QString &name)
{
    const Settings::Key<QString> stored{Topic::colorByName(name), QString()};
    const QStringList parts = stored.get().split(QLatin1Char('|'));
    if (parts.size() == 3) {
        bool r = false, g = false, b = false;
        const QColor colour(parts[0].toInt(&r), parts[1].toInt(&g), parts[2].toInt(&b));
        if (r && g && b && colour.isValid())
            return colour;
    }
    // Dark enough to read on a white bubble.
    const QColor colour = QColor::fromHsv(int(QRandomGenerator::global()->bounded(360)), 200, 160);
    stored.set(QStringLiteral("%1|%2|%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    return colour;
}

QImage wallpaper()
{
    // Drawn once: speech bubbles, rings and strokes in a loose grid. A drawing that crosses an edge
    // is drawn again on the other side, so that the tiles join without a seam.
    static const QImage picture = [] {
        constexpr int Columns = 7, Rows = 6, StepX = 72, StepY = 68;
        constexpr int W = Columns * StepX;
        constexpr int H = Rows * StepY;
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Background);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Theme::ChatDrawing, 2));
        p.setBrush(Qt::NoBrush);
        for (const QPoint shift : {QPoint(0, 0), QPoint(-W, 0), QPoint(0, -H), QPoint(-W, -H)}) {
            for (int row = 0; row < Rows; ++row) {
                for (int col = 0; col < Columns; ++col) {
                    const qreal x = col * StepX + (row % 2) * (StepX / 2) + 8 + shift.x();
                    const qreal y = row * StepY + 10 + shift.y();
                    if ((row + col) % 3 == 0) {
                        QPainterPath bubble;
                        bubble.addRoundedRect(QRectF(x, y, 30, 20), 7, 7);
                        bubble.moveTo(x + 8, y + 20);
                        bubble.lineTo(x + 4, y + 27);
                        bubble.lineTo(x + 15, y + 20);
                        p.drawPath(bubble);
                    } else if ((row + col) % 3 == 1) {
                        p.drawEllipse(QPointF(x + 14, y + 12), 9, 9);
                        p.drawEllipse(QPointF(x + 40, y + 40), 3, 3);
                    } else {
                        p.drawLine(QPointF(x + 4, y + 30), QPointF(x + 26, y + 8));
                        p.drawLine(QPointF(x + 15, y + 30), QPointF(x + 30, y + 15));
                    }
                }
            }
        }
        return image;
    }();
    return picture;
}

} // namespace ChatPalette
