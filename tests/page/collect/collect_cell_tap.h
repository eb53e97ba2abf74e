// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/sys_data_table.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/sys_table_model.h"

#include <QTableView>
#include <QTest>

#include <optional>

// The button the result list paints at a cell's right (a copy, a task, a row's delete), if any.
inline std::optional<CellButton> cellButton(const QModelIndex &index)
{
    return SysRowDelegate::buttonOf(index);
}

// Where that button stands in the view, the cell scrolled into sight first.
inline QRect cellButtonRect(SysDataTable *table, const QModelIndex &index)
{
    table->view()->scrollTo(index);
    return SysRowDelegate::copyButton(table->view()->visualRect(index), index.data(SysTableModel::TrailRole).toInt());
}

// A click on the painted button of the cell, as the user gives it; false when the cell has none.
inline bool tapCellButton(SysDataTable *table, const QModelIndex &index)
{
    if (!cellButton(index))
        return false;
    const QRect button = cellButtonRect(table, index);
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
