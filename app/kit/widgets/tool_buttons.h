// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace ToolButtons {

// A flat button of a title bar: the text beside a 14-pixel Font Awesome glyph in the primary
// colour (no icon when the glyph is 0).
QToolButton *titleBar(const QString &text, char32_t glyph, QWidget *parent);

// A list's Delete in red: named "danger", the trash glyph and the text in the danger colour. The
// text takes the theme's danger style: under the application's sheet a palette of its own would
// not show. Does nothing without a button, so a bar's button can be passed as it is looked up.
void paintDanger(QToolButton *button);

} // namespace ToolButtons
