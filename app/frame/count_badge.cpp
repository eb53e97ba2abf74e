// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "count_badge.h"

#include "kit/theme/theme.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QFont CountBadge::font() const
{
    QFont font;
    font.setPixelSize(m_pixelSize);
    font.setBold(true);
    return font;
}

QRect CountBadge::place(int count, QPoint at, const QRect &bounds) const
{
    const int width = std::max(m_height, QFontMetrics(font()).horizontalAdvance(text(count)) + m_padding);
    const int left = std::max(bounds.left(), std::min(at.x(), bounds.right() + 1 - width));
    return {left, at.y(), width, m_height};
}

void CountBadge::paint(QPainter &painter, const QRect &pill, int count) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::Unread);
    painter.drawRoundedRect(pill, m_height / 2.0, m_height / 2.0);
    painter.setPen(Theme::OnDark);
    painter.drawText(pill, Qt::AlignCenter, text(count));
    painter.restore();
}
