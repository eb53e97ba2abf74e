// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

namespace CatalogueGen {

// The text as a C++ UTF-16 string literal (u"..."), written in plain ASCII: characters outside
// ASCII as universal character names, control characters as octal escapes. The literal holds
// exactly the code units of the text, so decomposed letters and edge spaces survive.
// Gives an empty text when the text holds a lone surrogate, which no literal can spell.
QString utf16Literal(const QString &text);

// The text as the body of a one-line /* ... */ comment: line breaks and other control characters
// shown as escapes, "*/" and "/*" broken apart so the comment neither ends early nor nests, and
// texts longer than maxLength characters cut with an ellipsis.
QString commentText(const QString &text, int maxLength = 100);

} // namespace CatalogueGen
