// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QImage>

// The chat's own colours, by role; everything else comes from the theme.
namespace ChatPalette {

inline const QColor Background = QColor(0xEC, 0xE5, 0xDD); // behind the messages, under the wallpaper's drawings
inline const QColor Incoming = QColor(0xFF, 0xFF, 0xFF);   // a received bubble
inline const QColor Outgoing = QColor(0xD9, 0xFD, 0xD3);   // a sent bubble
inline const QColor Quote = QColor(0x25, 0xA2, 0x5A);      // the quote preview box
inline const QColor QuoteText = QColor(0xFF, 0xFF, 0xFF);
inline const QColor Day = QColor(0xE1, 0xF2, 0xFB); // the day bubble
inline const QColor Time = QColor::fromRgba(Material::Grey600);
inline const QColor Rule = QColor::fromRgba(Material::Grey300);
inline const QColor Media = QColor(0x21, 0x96, 0xF3); // a document's type mark, a voice note that plays
inline const QColor Placeholder = QColor(0xF1, 0xF3, 0xF4); // a media box without its file

// One colour per name (a group's participants): drawn at random on first use and kept in the
// settings as "r|g|b", so a participant keeps the colour across restarts.
QColor colorByMsg(const QString &name);

// The chat's background picture, one tile of it: a warm paper colour with faint drawings.
QImage wallpaper();

} // namespace ChatPalette
