// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sys_table_style.h"

#include <QHeaderView>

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

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    SysTableModel *sysModel() const;
    const SysTableStyle *m_style;
};
