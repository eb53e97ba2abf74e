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

} // namespace ToolButtons
