// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plain_tip.h"

#include <QTextDocument>
#include <QToolTip>

namespace PlainTip {

namespace {

// A word longer than this gets a place to break (a zero-width space), so a tool tip wraps.
constexpr int LongestRun = 60;

} // namespace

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
    QString broken;
    broken.reserve(shown.size() + shown.size() / LongestRun);
    int run = 0;
    for (const QChar c : std::as_const(shown)) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestRun && !c.isLowSurrogate()) {
            broken += QChar(0x200B);
            run = 1;
        }
        broken += c;
    }
    // Escaped and wrapped in a paragraph: the tool tip takes it as rich text and draws the escaped
    // characters as the characters they stand for.
    return Qt::convertFromPlainText(broken, Qt::WhiteSpaceNormal);
}

void show(const QPoint &at, const QString &text, QWidget *widget)
{
    QToolTip::showText(at, of(text), widget);
}

} // namespace PlainTip
