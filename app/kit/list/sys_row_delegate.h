// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sys_table_style.h"

#include <QStyledItemDelegate>

class SysTableModel;

// Paints the cells of a SysDataTable: the row's background (ticked rows in the row colour), the
// lines, the centred check box and the padded cell content. It only paints.
class SysRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SysRowDelegate(const SysTableStyle *style, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Draws the check box indicator centred in the rectangle (also used by the heading).
    static void paintCheck(QPainter *painter, const QRect &rect, bool checked, const QWidget *widget,
                           bool enabled = true);

private:
    const SysTableStyle *m_style;
};
