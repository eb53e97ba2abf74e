// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/sys_table_model.h"

#include <QTableView>
#include <QTest>

#include <optional>

// The button the result list paints at a cell's right (a copy, a task, a row's delete), if any:
// the cell's first, or the one `which` places among its buttons from the left.
inline std::optional<CellButton> cellButton(const QModelIndex &index, int which = 0)
{
    const CellButtons buttons = SysRowDelegate::buttonsOf(index);
    if (which < 0 || which >= buttons.size())
        return std::nullopt;
    return buttons.at(which);
}

// Where that button stands in the view, the cell scrolled into sight first.
inline QRect cellButtonRect(SysDataTable *table, const QModelIndex &index, int which = 0)
{
    table->view()->scrollTo(index);
    return SysRowDelegate::buttonRects(table->view()->visualRect(index), SysRowDelegate::buttonsOf(index))
        .value(which);
}

// A click on that painted button of the cell, as the user gives it; false when the cell has none.
inline bool tapCellButton(SysDataTable *table, const QModelIndex &index, int which = 0)
{
    if (!cellButton(index, which))
        return false;
    const QRect button = cellButtonRect(table, index, which);
    if (button.width() <= 0)
        return false;
    QTest::mouseClick(table->view()->viewport(), Qt::LeftButton, {}, button.center());
    return true;
}

// Whether any cell of the table has a widget of its own over it.
inline bool anyCellWidget(SysDataTable *table)
{
    const QAbstractItemModel *model = table->view()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (table->view()->indexWidget(model->index(r, c)))
                return true;
    return false;
}
