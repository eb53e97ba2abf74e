// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "cell_scroll.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QFont;
class QPainter;

// A row of named text buttons painted in one cell (the named links of a collected row), answered
// under CellChipsRole by a column's look. Each chip shows its label in the primary colour, its tip
// as its tool tip (as written), and a tap on it is `press` with its place in the row; it neither
// opens the cell nor ticks the row. The chips stand one after another in a strip at the cell's
// left, `width` wide (0: the whole cell); a longer row scrolls sideways inside the strip, by the
// wheel (sideways, or upright with Shift) or by a drag, and a thin bar under the chips shows where.
struct CellChip
{
    QString label;
    QString tip{};
};

struct CellChips
{
    QList<CellChip> chips;
    int width = 0;
    std::function<void(int chip)> press{};
};
Q_DECLARE_METATYPE(CellChips)

// The role a cell answers with its CellChips; clear of SysTableModel's own roles.
inline constexpr int CellChipsRole = Qt::UserRole + 64;

// The painted strips of one table view: how far each cell's strip is scrolled (kept while the
// view shows the same rows, a change of language included; a new page starts every strip at its
// beginning), the chip under the pointer, and the wheel, drag, tap and tool tip of the strips.
class CellChipStrips : public QObject
{
    Q_OBJECT
public:
    explicit CellChipStrips(QAbstractItemView *view);

    // The view's rows are replaced or moved when this model resets or its rows come and go.
    void setModel(QAbstractItemModel *model);

    // The strip of a cell and the place of each chip in it, the strip scrolled by `offset`.
    static QRect stripRect(const QRect &cell, const CellChips &chips);
    static QList<QRect> chipRects(const QRect &strip, const CellChips &chips, const QFont &font, int offset);
    // How far the strip's chips reach beyond its width (0: they fit).
    static int overflow(const QRect &strip, const CellChips &chips, const QFont &font);
    static void paint(QPainter *painter, const QRect &cell, const CellChips &chips, const QFont &font, int offset,
                      int hovered);

    // How far the strip of the cell is scrolled, and scrolls it (kept within its overflow).
    int offset(const QModelIndex &index) const;
    void scrollTo(const QModelIndex &index, int offset);
    // The chip under the hover, -1 for none.
    int hovered(const QModelIndex &index) const;
    // The cell and the chip under a point of the viewport, if a chip is there.
    struct Hit
    {
        QModelIndex index;
        int chip = -1;
    };
    std::optional<Hit> chipAt(const QPoint &at) const;
    // Draws the cell's chips as this view has them scrolled and hovered.
    void paintCell(QPainter *painter, const QRect &cell, const QModelIndex &index, const CellChips &chips) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The cell whose strip is under the point, with its chips, if any.
    std::optional<std::pair<QModelIndex, CellChips>> stripAt(const QPoint &at) const;
    void forget();
    void setHover(const QModelIndex &index, int chip);

    QAbstractItemView *m_view;
    QHash<std::pair<int, int>, int> m_offsets; // (row, column) to pixels
    QPersistentModelIndex m_hoverIndex;
    int m_hoverChip = -1;
    std::optional<CellScroll::Drag> m_drag;
    QPointer<QAbstractItemModel> m_watched; // the model whose changes forget the strips
};
