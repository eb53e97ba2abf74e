// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "cpp_literal.h"

namespace CatalogueGen {

// Counting is in UTF-16 units throughout, the same measure as text.size(), which callers write
// beside the literal. An empty text still gives u"" and so a non-empty result, which keeps an
// empty return free to mean failure.
QString utf16Literal(const QString &text)
{
    QString out = QStringLiteral("u\"");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit == u'"' || unit == u'\\') {
            out += QLatin1Char('\\');
            out += QChar(unit);
        } else if (unit < 0x20 || unit == 0x7f) {
            // Octal escapes stop after three digits, so a following digit cannot join them.
            out += QStringLiteral("\\%1").arg(unsigned(unit), 3, 8, QLatin1Char('0'));
        } else if (unit < 0x80) {
            out += QChar(unit);
        } else if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return {};
            // A pair becomes one eight-digit escape: D83D DE00 is written as \U0001f600, which the
            // compiler turns back into the same two units. The extra step of i skips the low half,
            // which would otherwise be taken for a lone surrogate.
            const char32_t code = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            out += QStringLiteral("\\U%1").arg(unsigned(code), 8, 16, QLatin1Char('0'));
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return {};
        } else {
            out += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QLatin1Char('0'));
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString commentText(const QString &text, int maxLength)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The limit is measured on the escaped output, before each character is added: 100 plain
        // letters pass whole, the 101st brings the ellipsis. An escape begun just under the limit
        // is finished. A high surrogate left at the cut is dropped, as its other half will not
        // follow.
        if (out.size() >= maxLength) {
            if (out.back().isHighSurrogate())
                out.chop(1);
            out += QStringLiteral("...");
            break;
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator
                 || c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('/') && !out.isEmpty() && out.endsWith(QLatin1Char('*')))
            out += QStringLiteral(" /"); // "*/" would end the comment
        else if (c == QLatin1Char('*') && out.endsWith(QLatin1Char('/')))
            out += QStringLiteral(" *"); // "/*" inside a comment is warned about
        else
            out += c;
    }
    return out;
}

} // namespace CatalogueGen
