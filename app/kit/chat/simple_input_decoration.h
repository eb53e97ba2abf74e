// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

class QLineEdit;

// The preset look of a one-line field in forms and prompts: dense, filled white (also under the
// pointer), no frame but a line in the primary colour while it has the focus, the hint in grey.
// Callers fill in their own hint and leading mark.
struct SimpleInputDecoration
{
    QString hint;
    char32_t prefixIcon = 0; // a mark of the icon font in front of the text, none when 0

    void applyTo(QLineEdit *field) const;
};
