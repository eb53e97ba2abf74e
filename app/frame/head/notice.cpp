// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "notice.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "util/store/settings.h"

#include <QPainter>
#include <QSet>

namespace {
constexpr int IconSide = 20;
// Room on the right and above the bell for the badge.
constexpr int BadgeRoom = 11;
} // namespace

NoticeIcon::NoticeIcon(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    Settings::helpIds.listen(this, [this] { refresh(); });
    Settings::helpRead.listen(this, [this] { refresh(); });
    refresh();
}

int NoticeIcon::unreadCount(const QStringList &offered, const QStringList &read)
{
    QSet<QString> unread(offered.cbegin(), offered.cend());
    for (const QString &id : read)
        unread.remove(id);
    return int(unread.size());
}

QSize NoticeIcon::sizeHint() const
{
    return {IconSide + 2 * BadgeRoom, IconSide};
}

void NoticeIcon::refresh()
{
    const int count = unreadCount(Settings::helpIds.get(), Settings::helpRead.get());
    if (count != m_count) {
        m_count = count;
        update();
    }
}

void NoticeIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect bell(BadgeRoom, 0, IconSide, IconSide);
    painter.drawPixmap(bell.topLeft(), Icons::glyphPixmap(Icons::fontAwesome(18), Icons::Fa::Bell, IconSide,
                                                          Theme::OnDark, devicePixelRatioF()));
    if (m_count <= 0)
        return;
    const QString text = m_count > 99 ? QStringLiteral("99+") : QString::number(m_count);
    QFont font;
    font.setPixelSize(Theme::Px::BadgeCount);
    font.setBold(true);
    painter.setFont(font);
    const int w = std::max(13, QFontMetrics(font).horizontalAdvance(text) + 6);
    const QRect badge(bell.right() - 6, 0, w, 13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::Unread);
    painter.drawRoundedRect(badge, 6.5, 6.5);
    painter.setPen(Theme::OnDark);
    painter.drawText(badge, Qt::AlignCenter, text);
}
