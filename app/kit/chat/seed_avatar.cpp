// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "seed_avatar.h"

#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"

#include <QColor>
#include <QCryptographicHash>
#include <QPainter>
#include <QPainterPath>

namespace SeedAvatar {

QPixmap draw(const QString &seed, int size, qreal ratio)
{
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5);
    const auto byte = [&digest](int i) { return int(quint8(digest.at(i % digest.size()))); };
    const QColor ink = QColor::fromHsl(byte(0) * 360 / 256, 140 + byte(1) % 80, 110 + byte(2) % 40);

    QPixmap pixmap = PaintedMarks::clear(QSize(size, size), ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, size, size));
    painter.setClipPath(circle);
    painter.fillRect(QRectF(0, 0, size, size), Theme::SeedGround);
    // A 5x5 grid inside the circle, mirrored around its middle column.
    const qreal cell = size / 7.0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!((byte(3 + row * 3 + col) >> (col + row) % 8) & 1))
                continue;
            for (int x : {col, 4 - col})
                painter.fillRect(QRectF((x + 1) * cell, (row + 1) * cell, cell + 0.5, cell + 0.5), ink);
        }
    }
    return pixmap;
}

} // namespace SeedAvatar
