// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_icons.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/painted_marks.h"
#include "kit/theme/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace ChatIcons {

QPushButton *button(char32_t glyph, QWidget *parent, int size)
{
    auto *b = new QPushButton(parent);
    b->setFlat(true);
    b->setFixedSize(size, size);
    b->setIcon(Icons::faIcon(glyph, size / 2, Theme::Icon));
    b->setIconSize(QSize(size / 2, size / 2));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QLabel *label(char32_t glyph, int size, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(size), glyph, size, color, l->devicePixelRatioF()));
    l->setFixedSize(size + 4, size + 4);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel *disc(char32_t glyph, int size, const QColor &color, Theme::Look look, QWidget *parent)
{
    QLabel *l = label(glyph, size, color, parent);
    l->setFixedSize(36, 36);
    Theme::setLook(l, look);
    return l;
}

// A phone linked to this computer: the phone with a link mark on a disc at its side, 200 wide.
QPixmap linkedPhone(qreal ratio)
{
    constexpr int Width = 200;
    constexpr int Height = 170;
    QPixmap picture = PaintedMarks::clear(QSize(Width, Height), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const int phone = 160;
    p.drawPixmap(QPointF(40, (Height - phone) / 2.0),
                 Icons::glyphPixmap(Icons::fontAwesome(phone), Icons::Fa::MobileScreen, phone, Theme::Muted, ratio));
    const QRectF disc(Width - 86, Height - 80, 64, 64);
    p.setPen(QPen(Theme::Surface, 4));
    p.setBrush(Theme::Primary);
    p.drawEllipse(disc);
    const int link = 30;
    p.drawPixmap(disc.center() - QPointF(link / 2.0, link / 2.0),
                 Icons::glyphPixmap(Icons::fontAwesome(link), Icons::Fa::Link, link, Theme::OnDark, ratio));
    return picture;
}


} // namespace ChatIcons
