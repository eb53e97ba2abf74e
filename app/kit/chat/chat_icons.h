// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"

#include <QColor>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The chat's marks, drawn from the shared icon font.
namespace ChatIcons {

// The emoji picker's tabs: smileys, animals, food, activities, travel, objects, symbols, flags.
inline constexpr char32_t EmojiTabs[] = {Icons::Fa::FaceSmile, Icons::Fa::Paw, Icons::Fa::MugSaucer,
                                         Icons::Fa::Futbol,    Icons::Fa::Car, Icons::Fa::Lightbulb,
                                         Icons::Fa::Hashtag,   Icons::Fa::Flag};

// The picture of an inbox with no chat chosen: a phone with a link mark on a disc at its side,
// 200 wide.
QPixmap linkedPhone(qreal ratio);

// A flat square button showing the mark.
QPushButton *button(char32_t glyph, QWidget *parent, int size = 30);
// A label showing the mark.
QLabel *label(char32_t glyph, int size, const QColor &color, QWidget *parent);
// The mark centred on a ground 36 px square, drawn by `look` (a round avatar or logo).
QLabel *disc(char32_t glyph, int size, const QColor &color, Theme::Look look, QWidget *parent);

} // namespace ChatIcons
