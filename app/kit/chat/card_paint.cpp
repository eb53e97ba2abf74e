// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "card_paint.h"

#include "kit/chat/avatar_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/country_icon.h"
#include "model/country_model.h"
#include "util/store/boxes.h"
#include "util/text/country_match.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace CardPaint {

QFont font(int px, bool bold, bool italic)
{
    QFont f = Theme::pixelFont(px, bold);
    f.setItalic(italic);
    return f;
}

void glyph(QPainter *p, const QRect &rect, char32_t g, const QColor &color, int size, bool brands)
{
    const auto [face, drawn] =
        Icons::drawnGlyph(Icons::fontAwesome(size, brands ? Icons::FaStyle::Brands : Icons::FaStyle::Solid), g);
    p->setFont(face);
    p->setPen(color);
    p->drawText(rect, Qt::AlignCenter, QString::fromUcs4(&drawn, 1));
}

void avatar(QPainter *p, const QRect &rect, const QString &name, bool group, const QString &address)
{
    if (AvatarPictures::instance().paint(p, rect, address))
        return;
    p->setPen(Qt::NoPen);
    p->setBrush(group ? Theme::AvatarGroupGround : Theme::AvatarPersonGround);
    p->drawEllipse(rect);
    const QString trimmed = name.trimmed();
    const QChar first = trimmed.isEmpty() ? QChar() : trimmed.at(0);
    if (!group && first.isLetter()) {
        p->setPen(Theme::Primary);
        p->setFont(font(rect.height() * 2 / 5, true));
        p->drawText(rect, Qt::AlignCenter, QString(first).toUpper());
        return;
    }
    glyph(p, rect, group ? Icons::Fa::Users : Icons::Fa::User, group ? Theme::Primary : Theme::AvatarPerson,
          rect.height() * 2 / 5);
}

int countryFlag(QPainter *p, int left, const QRect &line, const QString &number, int height)
{
    if (number.isEmpty())
        return 0;
    const QString code = Tools::countryForNumber(number, Tools::countryCodes(Boxes::countries().all()));
    const QPixmap flag = code.isEmpty() ? QPixmap()
                                        : Tools::countryFlag(code, height, p->device()->devicePixelRatioF());
    if (flag.isNull())
        return 0;
    const QSizeF side = flag.deviceIndependentSize();
    p->drawPixmap(QPointF(left, line.top() + (line.height() - side.height()) / 2), flag);
    return int(side.width()) + 5;
}

void waMark(QPainter *p, const QRect &avatar)
{
    const QRect mark(avatar.left() - 2, avatar.bottom() - 13, 16, 16);
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Surface);
    p->drawEllipse(mark);
    glyph(p, mark, Icons::Brand::WhatsApp, WaGreen, 13, true);
}

void tick(QPainter *p, const QRect &avatar)
{
    const QRect mark(avatar.right() - 13, avatar.bottom() - 13, 16, 16);
    p->setPen(QPen(Theme::Surface, 1.5));
    p->setBrush(Theme::Ticked);
    p->drawEllipse(mark);
    glyph(p, mark, Icons::Fa::Check, Theme::OnDark, 9);
}

void pinRibbon(QPainter *p, const QRect &card)
{
    p->save();
    p->setClipRect(QRect(card.topLeft(), QSize(26, 26)));
    p->translate(card.left() + 8, card.top() + 8);
    p->rotate(-45);
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Primary);
    const QRect band(-20, -6, 40, 12);
    p->drawRect(band);
    p->setPen(Theme::OnDark);
    p->setFont(font(Theme::Px::Pin, true));
    p->drawText(band, Qt::AlignCenter, QStringLiteral("Pin"));
    p->restore();
}

int text(QPainter *p, const QRect &rect, const QString &text, const QFont &font, const QColor &color,
         Qt::Alignment align)
{
    p->setFont(font);
    p->setPen(color);
    const QString shown = p->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    p->drawText(rect, align, shown);
    return p->fontMetrics().horizontalAdvance(shown);
}

QToolButton *iconButton(char32_t g, const QColor &color, QWidget *parent, int size)
{
    auto *b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFixedSize(size, size);
    b->setIcon(Icons::faIcon(g, size / 2, color));
    b->setIconSize(QSize(size / 2, size / 2));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace CardPaint
