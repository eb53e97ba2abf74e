// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

namespace Tools {

// Lower-case hex MD5 of the text's UTF-8 bytes.
QString cmd5(const QString &text);

// An outside name (a tag, a category, a label) as the text of a button or a menu entry: shown as
// typed, an "&" in it a character and no keyboard shortcut.
QString menuText(QString name);

// A random int from min up to but not including max; min when min >= max.
int genRand(int min, int max);

// True when every UTF-16 code unit is 0 to 127 (so also for an empty text).
bool isAscii(const QString &text);

// The default colour of contact categories, used for an empty colour text.
inline constexpr quint32 DefaultCategoryColor = 0xFF3F51B5;

// "#3F51B5", "3F51B5" -> 0xFF3F51B5; "#803F51B5" -> 0x803F51B5; "" -> the default colour. The texts
// come from the back-end, so one that is not a hex colour also gives the default colour instead of
// failing the list that draws it.
quint32 hexStringToHexInt(const QString &text);

// Colour of the device status filter chip: "Online" green, "Disonline" red, anything else indigo.
quint32 getOnlineColor(const QString &word);

// The distinct TikTok profile links in the text, in order of first appearance.
QStringList extractTiktok(const QString &text);

} // namespace Tools
