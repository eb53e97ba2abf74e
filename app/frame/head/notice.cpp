// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "notice.h"

#include "frame/count_badge.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "util/store/settings.h"

#include <QPainter>
#include <QSet>

namespace {
constexpr int IconSide = 20;
// Room on the right and above the bell for the badge.
constexpr int BadgeRoom = 11;
constexpr CountBadge Badge(Theme::Px::BadgeCount, 13, 6);
} // namespace

NoticeIcon::NoticeIcon(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    Settings::helpIds.listen(this, [this] { refresh(); });
    Settings::helpRead.listen(this, [this] { refresh(); });
    refresh();
}

// The set makes duplicates in offered count once. Offered a, a, b with read b, c leaves only a, so
// the result is 1.
int NoticeIcon::unreadCount(const QStringList &offered, const QStringList &read)
{
    QSet<QString> unread(offered.cbegin(), offered.cend());
    for (const QString &id : read)
        unread.remove(id);
    return int(unread.size());
}

QSize NoticeIcon::sizeHint() const
{
    // 20 + 2 * 11 = 42 wide: the badge needs the room only on the right, and the same on the left
    // keeps the bell centred.
    return {IconSide + 2 * BadgeRoom, IconSide};
}

void NoticeIcon::refresh()
{
    const int count = unreadCount(Settings::helpIds.get(), Settings::helpRead.get());
    // A settings change that leaves the number as it was causes no repaint.
    if (count != m_count) {
        m_count = count;
        update();
    }
}

QRect NoticeIcon::bellRect()
{
    return {BadgeRoom, 0, IconSide, IconSide};
}

QRect NoticeIcon::badgeRect() const
{
    // QRect::right() is the last pixel inside: 11 + 20 - 1 = 30, so the badge is placed from x =
    // 24, over the right part of the bell.
    return Badge.place(m_count, QPoint(bellRect().right() - 6, 0), rect());
}

void NoticeIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bell = bellRect();
    painter.drawPixmap(bell.topLeft(), Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::Bell, IconSide,
                                                          Theme::OnDark, devicePixelRatioF()));
    if (m_count <= 0)
        return;
    Badge.paint(painter, badgeRect(), m_count);
}
