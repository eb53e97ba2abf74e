// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QToolButton;
class QWidget;

// What the inbox's painted cards share: avatar discs, marks, the pin ribbon and the tick.
namespace CardPaint {

inline const QColor &WaGreen = Theme::WhatsApp;

QFont font(int px, bool bold = false, bool italic = false);
// One glyph centred in rect (Font Awesome; brands for the WhatsApp mark).
void glyph(QPainter *p, const QRect &rect, char32_t g, const QColor &color, int size = 13, bool brands = false);
// A round avatar: the picture at the address once it is cached, else the first letter of the name
// (or a person or group mark) on a soft disc.
void avatar(QPainter *p, const QRect &rect, const QString &name, bool group, const QString &address = {});
// The flag of the number's country (box `country`), its left edge at `left`, centred on the line;
// answers the width taken with a gap after it (0 when no country matches).
int countryFlag(QPainter *p, int left, const QRect &line, const QString &number, int height = 11);
// The small green WhatsApp mark at the avatar's lower left.
void waMark(QPainter *p, const QRect &avatar);
// The selection tick: a white check on a teal disc at the avatar's lower right.
void tick(QPainter *p, const QRect &avatar);
// The "Pin" ribbon across the card's top-left corner (26 by 26).
void pinRibbon(QPainter *p, const QRect &card);
// Text elided to the width; answers the width drawn.
int text(QPainter *p, const QRect &rect, const QString &text, const QFont &font, const QColor &color,
         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A flat round button showing one mark, with a tooltip set by the caller.
QToolButton *iconButton(char32_t g, const QColor &color, QWidget *parent, int size = 28);

} // namespace CardPaint
