// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>
#include <QImage>

// The chat's colours by role, as the theme names them.
namespace ChatPalette {

inline const QColor Background = Theme::WaChatGround; // behind the messages, under the wallpaper's drawings
inline const QColor Incoming = Theme::Surface;        // a received bubble
inline const QColor Outgoing = Theme::ChatOutgoing;   // a sent bubble
inline const QColor Quote = Theme::ChatQuote;         // the quote preview box
inline const QColor QuoteText = Theme::OnDark;
inline const QColor Day = Theme::ChatDay; // the day bubble
inline const QColor Time = Theme::Subtle;
inline const QColor Rule = Theme::Line;
inline const QColor Media = Theme::ChatMedia;             // a document's type mark, a voice note that plays
inline const QColor Placeholder = Theme::ChatPlaceholder; // a media box without its file

// One colour per name (a group's participants): drawn at random on first use and kept in the
// settings as "r|g|b", so a participant keeps the colour across restarts.
QColor colorByMsg(const QString &name);

// The chat's background picture, one tile of it: a warm paper colour with faint drawings.
QImage wallpaper();

} // namespace ChatPalette
