// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QTest>
#include <QToolTip>
#include <QWindow>

// The painted rows of a card list, reached by their keys.
namespace PaintedRows {

// The rect of the row of key in the view's viewport; empty when the key is not listed.
inline QRect rectOf(const QListView *view, const QString &key)
{
    const auto *model = qobject_cast<const CardListModelBase *>(view->model());
    const int row = model ? model->rowOf(key) : -1;
    return row < 0 ? QRect() : view->visualRect(model->index(row, 0));
}

// Whether the widget's window came on screen; a busy machine may take a while.
inline bool exposed(QWidget &widget)
{
    return QTest::qWaitFor(
        [&] { return widget.window()->windowHandle() && widget.window()->windowHandle()->isExposed(); }, 30'000);
}

inline void click(QListView *view, const QPoint &at)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The tool tip the view shows at a point of its viewport; empty for none.
inline QString tipAt(QListView *view, const QPoint &at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

} // namespace PaintedRows
