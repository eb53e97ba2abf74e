// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QFont>
#include <QList>
#include <QString>

// A text broken into lines at a width as a word-wrapped label breaks it: at word boundaries, and
// anywhere inside a word longer than the line; a line feed always ends a line.
namespace TextLines {

struct Line
{
    int start = 0;   // where the line begins in the laid-out text
    int length = 0;  // its characters, the line separator that ends it included
    qreal width = 0; // its natural width
};

struct LaidOut
{
    QString text; // the text as laid out: its line feeds made line separators
    QList<Line> lines;
};

// The lines of `text` in `font` at `width`. With `most` of 0 or more, no more than most + 1 lines
// are laid out: enough to tell whether the text takes more than `most`.
LaidOut layOut(const QString &text, const QFont &font, int width, int most = -1);

} // namespace TextLines
