// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "columns.h"
#include "sys_table_style.h"

#include <QList>
#include <QStyledItemDelegate>

#include <optional>

class CellChipStrips;
class CellTextBoxes;
class SysTableModel;

// Paints the cells of a SysDataTable: the row's background (ticked rows in the row colour), the
// lines, the centred check box and the padded cell content. It only paints.
class SysRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SysRowDelegate(const SysTableStyle *style, QObject *parent = nullptr);
    // How the view has its chip strips scrolled and hovered (none: at their start, none hovered).
    void setChips(const CellChipStrips *chips) { m_chips = chips; }
    // How the view has its text boxes scrolled (none: at their top).
    void setTextBoxes(const CellTextBoxes *boxes) { m_boxes = boxes; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Draws the check box indicator centred in the rectangle (also used by the heading).
    static void paintCheck(QPainter *painter, const QRect &rect, bool checked, const QWidget *widget,
                           bool enabled = true);

    // Where a picture cell's picture (or, without one, its box) stands in the cell's rectangle,
    // and the part of it that takes a tap: the shown picture, the download button, or nothing
    // while the picture is on its way.
    static QRect pictureBox(const QRect &cell, const CellPicture &picture);
    static QRect pictureTarget(const QRect &cell, const CellPicture &picture);
    static constexpr int DownloadButton = 32;
    // Draws the picture (or its box with the turning mark or the download button) in the middle
    // of the rectangle; during a carousel's step the leaving picture and the coming one side by
    // side, moved across the rectangle and cut at its edges.
    static void paintPicture(QPainter *painter, const QRect &cell, const CellPicture &picture);
    // The buttons of a cell (SysTableModel::ButtonRole) stand side by side in `width` pixels at
    // the cell's right, inside its padding: the first at the left, each as wide as it says;
    // centred ones stand so in the cell's middle.
    static QRect copyButton(const QRect &cell, int width);
    static CellButtons buttonsOf(const QModelIndex &index);
    static QList<QRect> buttonRects(const QRect &cell, const CellButtons &buttons);
    // The button of the cell under `at`, counted from 0; -1 for none.
    static int buttonAt(const QRect &cell, const CellButtons &buttons, const QPoint &at);
    // Draws the button's mark and label in the middle of its rectangle.
    static void paintButton(QPainter *painter, const QRect &button, const CellButton &shown, const QFont &font);

protected:
    // A one-line column's text with its line breaks as spaces.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    static void paintRound(QPainter *painter, const QRect &box, const CellPicture &picture);

    const SysTableStyle *m_style;
    const CellChipStrips *m_chips = nullptr;
    const CellTextBoxes *m_boxes = nullptr;
};
