// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <optional>

// Emoji short codes in Markdown texts: a name between two colons (lower-case letters, digits,
// "_", "+" and "-"), as in ":smile:" or ":+1:".
namespace EmojiCodes {

// The emoji of a short code's name (without the colons), or nothing for a name it does not know.
std::optional<QString> emoji(QStringView name);

// The text with every known short code replaced by its emoji. Code spans and fenced code blocks
// stay as written, and so does a name it does not know (":30:" in "10:30:45").
QString expand(const QString &markdown);

} // namespace EmojiCodes
