// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The English text written beside each key of S must stay one harmless comment line, whatever
// the text holds.
#include "cpp_literal.h"

#include <gtest/gtest.h>

namespace {

TEST(CommentText, KeepsTheCommentOneClosedLine)
{
    struct Case
    {
        const char *name;
        QString text;
        QString comment;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Sign in"), QStringLiteral("Sign in")},
        {"closing mark", QStringLiteral("a */ b"), QStringLiteral("a * / b")},
        {"opening mark", QStringLiteral("a /* b"), QStringLiteral("a / * b")},
        {"line breaks", QStringLiteral("one\ntwo\r\tthree"), QStringLiteral("one\\ntwo\\x0d\\tthree")},
        {"backslash at the end", QStringLiteral("C:\\"), QStringLiteral("C:\\")},
        {"long", QString(120, QLatin1Char('x')), QString(100, QLatin1Char('x')) + QStringLiteral("...")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CatalogueGen::commentText(c.text), c.comment);
    }
}

TEST(CommentText, NeverCutsACharacterInHalf)
{
    // 99 letters, then a character outside the basic plane (two UTF-16 units) across the cut.
    const QString text = QString(99, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("y");
    const QString comment = CatalogueGen::commentText(text);
    EXPECT_EQ(comment, QString(99, QLatin1Char('x')) + QStringLiteral("..."));
}

} // namespace
