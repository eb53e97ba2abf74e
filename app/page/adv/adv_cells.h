// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/chat/cell_pictures.h"
#include "kit/list/columns.h"
#include "kit/list/sys_table_model.h"

#include <QFont>
#include <QString>

#include <functional>

class SysDataTable;

// Cells of the ad lists whose text is held to a number of lines: a long text shows its first
// lines and ends in an ellipsis, whatever the row's height.
namespace AdvCells {

// The number of lines a cell may take (absent: no limit of its own).
inline constexpr int LinesRole = SysTableModel::CopyRole + 64;

// The column's text held to `lines` lines; the whole text stays its tool tip.
template<typename T>
Column<T> held(Column<T> column, int lines)
{
    column.look = [lines, own = column.look, shown = column.value](const T &record, int role) -> QVariant {
        if (role == LinesRole)
            return lines;
        if (own) {
            const QVariant answer = own(record, role);
            if (answer.isValid())
                return answer;
        }
        if (role == Qt::ToolTipRole && shown)
            return shown(record).toString();
        return {};
    };
    return column;
}

// The text as it fits in `lines` lines of `width` pixels: the words wrapped, line breaks kept,
// the last line cut with an ellipsis when more text follows.
QString fitLines(const QString &text, const QFont &font, int width, int lines);

// Makes the table honour the limit of the cells that give one.
void limitLines(SysDataTable *table);

// The chat kit's pictures of picture cells.
using CellPictures = ::CellPictures;

} // namespace AdvCells
