// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bold_label.h"

#include <QLabel>

namespace BoldLabel {

// Builds a bold label by editing a copy of its own font; a pixelSize of 0 or less keeps the size
// it had.
QLabel *make(QWidget *parent, int pixelSize)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace BoldLabel
