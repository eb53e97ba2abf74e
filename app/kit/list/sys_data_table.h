// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sys_table_model.h"
#include "sys_table_style.h"

#include <QPointer>
#include <QWidget>

class CellChipStrips;
class CellTextBoxes;
class EmptyState;
class QMouseEvent;
class QTableView;
class SysRowDelegate;
class SysTableHeader;

// The shared table of the list screens: one view over a SysTableModel, a heading held in place,
// an optional check-box column, ticked rows in the row colour, and the empty picture when there
// are no rows. A click on a copy cell copies its text, on a link cell opens it, on a picture
// cell's picture or download button is the picture's, on a cell's painted button copies the
// button's text or is the column's press, elsewhere ticks the row. A column with a text box shows
// each cell's whole text in a box that scrolls inside the cell (cell_text_boxes.h). It never gets
// narrower than its minimum width and scrolls sideways instead.
class SysDataTable : public QWidget
{
    Q_OBJECT
public:
    explicit SysDataTable(QWidget *parent = nullptr);
    ~SysDataTable() override;

    void setModel(SysTableModel *model);
    SysTableModel *model() const { return m_model; }

    void setRowHeight(int height);
    void setBorder(SysTableStyle::Border border);
    void setRowColor(const QColor &color);
    const SysTableStyle &tableStyle() const { return m_style; }

    // The least width of a column on a share of the free width, beside its buttons.
    static constexpr int SmallestFlexible = 80;

    // 600 until the table is first shown; then computed once from the columns of that moment.
    int minWidth() const { return m_minWidth; }
    static int computeMinWidth(const QList<SysColumn> &columns);
    // Widths of the view's columns for a viewport of the given width.
    static QList<int> columnWidths(const QList<SysColumn> &columns, bool checkbox, int viewportWidth, int minWidth);

    QTableView *view() const { return m_view; }
    // The chip strips of the cells that paint a row of chips (cell_chips.h).
    CellChipStrips *chipStrips() const { return m_chips; }
    // The text boxes of the cells whose column wraps its text in a box (cell_text_boxes.h).
    CellTextBoxes *textBoxes() const { return m_boxes; }
    // A click on the cell, also from a widget placed over it: copies, opens or ticks the row.
    void pressCell(const QModelIndex &index) { onClicked(index); }
    bool isShowingEmptyState() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onClicked(const QModelIndex &index);
    bool pressPicture(const QMouseEvent *event);
    // The picture cell whose picture or download button is under the point, or none.
    QModelIndex pictureTargetAt(const QPoint &at) const;
    bool pressButton(const QMouseEvent *event);
    // The cell whose painted button is under the point, or none; `which` is set to that button's
    // place among the cell's buttons.
    QModelIndex buttonAt(const QPoint &at, int *which = nullptr) const;
    void layoutColumns();
    void updateEmptyState();

    SysTableStyle m_style;
    QTableView *m_view;
    SysTableHeader *m_header;
    SysRowDelegate *m_delegate;
    EmptyState *m_empty;
    CellChipStrips *m_chips;
    CellTextBoxes *m_boxes;
    QPointer<SysTableModel> m_model;
    int m_minWidth = 600;
    bool m_minWidthFixed = false;
};
