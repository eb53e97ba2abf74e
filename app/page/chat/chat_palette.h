// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/view/theme.h"

#include <QColor>

// The chat's own colours, by role; everything else comes from the theme.
namespace ChatPalette {

inline const QColor Background = QColor(0xEF, 0xEA, 0xE2); // behind the messages
inline const QColor Incoming = QColor(0xFF, 0xFF, 0xFF);   // a received bubble
inline const QColor Outgoing = QColor(0xD9, 0xFD, 0xD3);   // a sent bubble
inline const QColor Quote = QColor(0x25, 0xA2, 0x5A);      // the quote preview box
inline const QColor QuoteText = QColor(0xFF, 0xFF, 0xFF);
inline const QColor Day = QColor(0xE1, 0xF2, 0xFB); // the day bubble
inline const QColor Time = QColor::fromRgba(Material::Grey600);
inline const QColor Rule = QColor::fromRgba(Material::Grey300);

// One colour per name (a group's participants), drawn once and kept in the settings.
QColor colorByName(const QString &name);

} // namespace ChatPalette
