// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/widgets/text_lines.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

QStringList shown(const TextLines::LaidOut &laidOut)
{
    QStringList out;
    for (const TextLines::Line &line : laidOut.lines)
        out << laidOut.text.mid(line.start, line.length).remove(QChar::LineSeparator).trimmed();
    return out;
}

TEST(TextLines, BreaksAsAWrappedLabelDoes)
{
    QFont font;
    font.setPixelSize(14);
    const QFontMetricsF metrics(font);
    // Wide enough for "alpha beta" but not for "alpha beta gamma".
    const int width = int(metrics.horizontalAdvance(QStringLiteral("alpha beta ")) + 2);
    struct Case
    {
        const char *what;
        QString text;
        int most;
        QStringList lines;
    };
    const Case cases[] = {
        {"one short line", QStringLiteral("alpha"), -1, {QStringLiteral("alpha")}},
        {"at a word boundary", QStringLiteral("alpha beta gamma"), -1,
         {QStringLiteral("alpha beta"), QStringLiteral("gamma")}},
        {"a line feed ends a line", QStringLiteral("alpha\nbeta"), -1,
         {QStringLiteral("alpha"), QStringLiteral("beta")}},
        {"no more than most + 1 lines", QStringLiteral("a\nb\nc\nd\ne"), 2,
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"most of 0 tells whether there is a second line", QStringLiteral("a\nb\nc"), 0,
         {QStringLiteral("a")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TextLines::LaidOut laidOut = TextLines::layOut(c.text, font, width, c.most);
        EXPECT_EQ(shown(laidOut), c.lines);
        EXPECT_FALSE(laidOut.text.contains(QLatin1Char('\n')));
    }
}

TEST(TextLines, AWordLongerThanTheLineBreaksInsideAndTheLinesCoverTheText)
{
    QFont font;
    font.setPixelSize(14);
    const QString word(40, QLatin1Char('m'));
    const int width = int(QFontMetricsF(font).horizontalAdvance(QStringLiteral("mmmmmmmmmm")) + 1);
    const TextLines::LaidOut laidOut = TextLines::layOut(word, font, width);
    ASSERT_GE(laidOut.lines.size(), 4);
    int next = 0;
    for (const TextLines::Line &line : laidOut.lines) {
        EXPECT_EQ(line.start, next);
        EXPECT_LE(line.width, width);
        next = line.start + line.length;
    }
    EXPECT_EQ(next, word.size());
}

} // namespace
