// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QStringList>

namespace MvTest {

// The texts of the menu's entries whose text, drawn under the application's style sheet, has a
// pixel of this colour, give or take the smoothing of a glyph's edge. An entry's mark, at its
// left, is not looked at.
inline QStringList entriesWithTextIn(QMenu *menu, const QColor &colour)
{
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet());
    menu->ensurePolished();
    menu->adjustSize();
    const QImage drawn = menu->grab().toImage();
    const auto near = [&](const QColor &c) {
        return qAbs(c.red() - colour.red()) <= 16 && qAbs(c.green() - colour.green()) <= 16
               && qAbs(c.blue() - colour.blue()) <= 16;
    };
    const auto painted = [&](QAction *a) {
        QRect text = menu->actionGeometry(a);
        text.setLeft(text.left() + 40); // past the mark
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                if (near(drawn.pixelColor(x, y)))
                    return true;
        return false;
    };
    QStringList out;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && painted(a))
            out << a->text();
    qApp->setStyleSheet(before);
    return out;
}

} // namespace MvTest
