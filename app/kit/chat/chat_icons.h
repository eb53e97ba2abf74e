// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/looks.h"

#include <QColor>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The chat's marks, drawn from the shared icon font.
namespace ChatIcons {

inline constexpr char32_t User = 0xF007;
inline constexpr char32_t Users = 0xF0C0;
inline constexpr char32_t Copy = 0xF0C5;
inline constexpr char32_t Position = 0xF05B;
inline constexpr char32_t History = 0xF021;
inline constexpr char32_t Smile = 0xF118;
inline constexpr char32_t Scissors = 0xF0C4;
inline constexpr char32_t Image = 0xF03E;
inline constexpr char32_t Clip = 0xF0C6;
inline constexpr char32_t File = 0xF15B;
inline constexpr char32_t Microphone = 0xF130;
inline constexpr char32_t Pin = 0xF041;
inline constexpr char32_t Play = 0xF04B;
inline constexpr char32_t Download = 0xF019;
inline constexpr char32_t Reply = 0xF112;
inline constexpr char32_t Close = 0xF00D;
inline constexpr char32_t Send = 0xF1D8;
inline constexpr char32_t Link = 0xF0C1;
inline constexpr char32_t Clock = 0xF017;
inline constexpr char32_t Tag = 0xF02B;
inline constexpr char32_t Pen = 0xF040;
inline constexpr char32_t Mobile = 0xF10B;

// The emoji picker's tabs: smileys, animals, food, activities, travel, objects, symbols, flags.
inline constexpr char32_t EmojiTabs[] = {0xF118, 0xF1B0, 0xF0F4, 0xF1E3, 0xF1B9, 0xF0EB, 0xF292, 0xF024};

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
