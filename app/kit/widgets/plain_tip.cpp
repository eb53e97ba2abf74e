// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plain_tip.h"

#include <QTextDocument>
#include <QToolTip>

namespace PlainText {

QString breakLongWords(const QString &text, int longest)
{
    QString broken;
    broken.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i).isSpace()) {
            broken += text.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end - i <= longest) {
            broken += QStringView(text).mid(i, end - i);
        } else {
            // A word this long may break after any of its characters (never inside a pair).
            for (qsizetype k = i; k < end; ++k) {
                if (k > i && !text.at(k).isLowSurrogate())
                    broken += QChar(0x200B);
                broken += text.at(k);
            }
        }
        i = end;
    }
    return broken;
}

QString bubble(const QString &text)
{
    if (text.size() <= MaxBubbleLength)
        return breakLongWords(text);
    qsizetype keep = MaxBubbleLength;
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return breakLongWords(text.left(keep)) + QChar(0x2026);
}

} // namespace PlainText

namespace PlainTip {

QString of(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString shown = text;
    if (shown.size() > MaxLength) {
        int keep = MaxLength - 1;
        if (shown.at(keep - 1).isHighSurrogate())
            --keep;
        shown = shown.left(keep) + QChar(0x2026);
    }
    // A tool tip takes its text as rich text when Qt guesses so: a text it would not is shown as
    // it is already (on one line). Any other is escaped and wrapped in a paragraph, so the tool
    // tip draws the escaped characters as the characters they stand for, and wraps it, long
    // words included.
    if (!Qt::mightBeRichText(shown))
        return shown;
    return Qt::convertFromPlainText(PlainText::breakLongWords(shown), Qt::WhiteSpaceNormal);
}

void show(const QPoint &at, const QString &text, QWidget *widget)
{
    QToolTip::showText(at, of(text), widget);
}

} // namespace PlainTip
