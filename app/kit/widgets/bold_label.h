// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class QLabel;
class QWidget;

namespace BoldLabel {

// A label in the bold of its font: a heading over a part of a screen, a caption before a control,
// a screen's title at `pixelSize` pixels (0 keeps the font's size).
QLabel *make(QWidget *parent, int pixelSize = 0);

} // namespace BoldLabel
