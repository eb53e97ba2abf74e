// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/theme.h"

#include <QColor>

// How a SysDataTable looks; shared by its heading and its row painter.
struct SysTableStyle
{
    enum class Border {
        AllLines,
        InnerHorizontal
    };

    int rowHeight = 48;
    int headingHeight = 42;
    Border border = Border::AllLines;
    QColor borderColor = Theme::Row;
    QColor rowColor = Theme::Row;                 // heading row and ticked rows
    static inline constexpr int CellPadding = 10; // half of the 20 between columns
    static inline constexpr int CheckColumnWidth = 56;
};
