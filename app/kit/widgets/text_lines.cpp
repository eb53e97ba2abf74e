// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "text_lines.h"

#include <QTextLayout>

namespace TextLines {

// Breaks a text into lines with QTextLayout and records where each line starts, its length and its
// natural width. Line feeds become line separators first, because QTextLayout does not end a line
// at a line feed.
LaidOut layOut(const QString &text, const QFont &font, int width, int most)
{
    LaidOut out;
    out.text = text;
    out.text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(out.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out.lines << Line{line.textStart(), line.textLength(), line.naturalTextWidth()};
        // With most at 2 the loop stops once a third line is stored.
        if (most >= 0 && out.lines.size() > most)
            break;
    }
    layout.endLayout();
    return out;
}

} // namespace TextLines
