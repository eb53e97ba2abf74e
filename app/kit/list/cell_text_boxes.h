// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "cell_scroll.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QMenu;
class QPainter;
class QTextLayout;

// The painted text boxes of one table view: the cells of a column with a `textBox` (columns.h)
// show their whole text wrapped within a box at the cell's left, at most that wide. A text taller
// than the row scrolls upright inside its box, by the wheel (at either end the wheel scrolls the
// table again) or by a drag, which ticks no row, and a thin bar at the box's right shows where.
// A box shows whole lines only: from the line nearest to where it is scrolled, as many as fit
// (the last of them once it is scrolled to its end), never a line cut by its edge.
// The box's context menu copies the whole text. How far each box is scrolled is kept while the
// view shows the same rows (a change of language included); a new page starts every box at its
// top. No widget per cell.
class CellTextBoxes : public QObject
{
    Q_OBJECT
public:
    explicit CellTextBoxes(QAbstractItemView *view);
    ~CellTextBoxes() override;

    // The view's rows are replaced or moved when this model resets or its rows come and go.
    void setModel(QAbstractItemModel *model);

    // Longest text a box lays out; a longer one shows its start, and its copy is still whole.
    static constexpr qsizetype MaxShownLength = 20'000;

    // The box width of the cell's column (a SysTableModel's), 0 for a cell without a box.
    static int boxWidth(const QModelIndex &index);
    // Where the box of `width` stands in a cell, and the part of it its text is laid out in.
    static QRect boxRect(const QRect &cell, int width);
    static QRect textRect(const QRect &box);

    // The height of the cell's text laid out in its box, and how far it reaches below the box (0:
    // it fits).
    int textHeight(const QModelIndex &index) const;
    int overflow(const QModelIndex &index) const;
    // How far the box of the cell is scrolled, and scrolls it (kept within its overflow).
    int offset(const QModelIndex &index) const;
    void scrollTo(const QModelIndex &index, int offset);
    // The lines of the cell's text the box shows as it is scrolled now: the first, how many, and
    // how high they stand together; and how many lines the text has.
    struct ShownLines
    {
        int first = 0;
        int count = 0;
        int height = 0;
    };
    ShownLines shownLines(const QModelIndex &index) const;
    int lineCount(const QModelIndex &index) const;
    // The cell whose box is under a point of the viewport, or none.
    QModelIndex boxAt(const QPoint &at) const;
    // The context menu of the cell's box (its Copy), not yet shown; none for an empty text. It
    // deletes itself once closed.
    QMenu *menuFor(const QModelIndex &index);

    // Draws the cell's text in its box as this view has it scrolled, in `colour`.
    void paintCell(QPainter *painter, const QRect &cell, const QModelIndex &index, const QColor &colour) const;
    // The same for a view without boxes of its own: the text at its top.
    static void paint(QPainter *painter, const QRect &cell, const QModelIndex &index, const QFont &font,
                      const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LaidOut
    {
        QString text;
        int width = 0;
        QFont font;
        std::shared_ptr<QTextLayout> layout;
        int height = 0;
    };
    static LaidOut layOut(const QString &text, int width, const QFont &font);
    static ShownLines shownOf(const LaidOut &laid, int boxHeight, int offset);
    static void paintLaidOut(QPainter *painter, const QRect &box, const LaidOut &laid, const QColor &colour, int offset);
    // The cell's text laid out in its box as the view has the cell now; kept until it changes.
    const LaidOut &laidOut(const QModelIndex &index, const QRect &cell) const;
    void forget();
    void forgetLayouts();
    bool wheel(const QPoint &at, const QPoint &pixels, const QPoint &angle, Qt::KeyboardModifiers modifiers);

    QAbstractItemView *m_view;
    mutable QHash<std::pair<int, int>, LaidOut> m_laid; // (row, column)
    QHash<std::pair<int, int>, int> m_offsets;          // (row, column) to pixels
    std::optional<CellScroll::Drag> m_drag;
    QPointer<QAbstractItemModel> m_watched; // the model whose changes forget the boxes
};
