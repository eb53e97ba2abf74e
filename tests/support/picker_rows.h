// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/sys_table_model.h"
#include "kit/pick/picker_view.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QTest>

// The painted rows of an open picker, in whatever shape it has (table, list or chips): how many
// there are, the text of a column, whether a row is ticked, and a click on a row.
namespace MvTest {

inline int pickerRows(const PickerView *view)
{
    const QAbstractItemView *shown = view ? view->choiceView() : nullptr;
    return shown && shown->model() ? shown->model()->rowCount() : 0;
}

// The text of the row's cell in the picker's column (0: its first).
inline QString pickerCell(const PickerView *view, int row, int column = 0)
{
    return view->choiceView()->model()->index(row, column + 1).data().toString();
}

inline bool pickerTicked(const PickerView *view, int row)
{
    return view->choiceView()->model()->index(row, 1).data(SysTableModel::SelectedRole).toBool();
}

inline void tapPickerRow(PickerView *view, int row)
{
    QAbstractItemView *shown = view->choiceView();
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualRect(shown->model()->index(row, 1)).center());
}

} // namespace MvTest
