// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/sys_data_table.h"
#include "kit/list/sys_table_model.h"
#include "view_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QWheelEvent>

#include <utility>

namespace MvTest {

// A table of `Row`s, ticks first, on the fixture's window, 800 x 400; the cells under test stand in
// its third column (after the tick and the id). The wheel and the pointer's moves go to its viewport.
template <typename Row>
class CellTableTest : public ViewTest
{
protected:
    void showTable(QList<Column<Row>> columns)
    {
        model = new SysRowsModel<Row>(&rows, std::move(columns), true, window.get());
        table = new SysDataTable(window.get());
        table->setModel(model);
        table->setGeometry(0, 0, 800, 400);
        table->show();
        spin(std::chrono::milliseconds(1));
    }

    QWidget *viewport() const { return table->view()->viewport(); }
    QModelIndex cell(int row) const { return model->index(row, 2); }
    void wheel(const QPoint &at, QPoint angle, Qt::KeyboardModifiers modifiers = {})
    {
        QWheelEvent event(at, viewport()->mapToGlobal(at), {}, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(viewport(), &event);
    }
    void move(const QPoint &at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, buttons, {});
        QApplication::sendEvent(viewport(), &event);
    }

    QList<Row> rows;
    SysRowsModel<Row> *model = nullptr;
    SysDataTable *table = nullptr;
};

} // namespace MvTest
