// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sys_table_style.h"

#include <QBitArray>
#include <QHeaderView>
#include <QStringList>

class SysTableModel;

// The heading row of a SysDataTable: bold labels on the row colour, held in place while the rows
// scroll, and the check box that ticks or clears the whole page.
class SysTableHeader : public QHeaderView
{
    Q_OBJECT
public:
    SysTableHeader(const SysTableStyle *style, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;

    // The lines a heading is drawn in within `width`: one when it fits, else broken in two where
    // the text may break, the second cut with an ellipsis when it is still too long (a single word
    // too long for the width is cut on its one line).
    static QStringList labelLines(const QString &label, const QFont &font, int width);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    SysTableModel *sysModel() const;
    // The "all ticked" state is kept up to date as rows change, never recounted on a paint: a
    // change of some rows looks at those rows only; a load or a selection change the rows did not
    // announce counts the page once.
    void recountTicks();
    void updateTicks(int first, int last);
    bool allTicked() const;

    const SysTableStyle *m_style;
    QBitArray m_ticks;
    int m_ticked = 0;
    bool m_rowsAnnounced = false; // a row change came since the last selection change
};
