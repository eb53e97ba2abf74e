// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_table_header.h"

#include "sys_row_delegate.h"
#include "sys_table_model.h"

#include <QMouseEvent>
#include <QPainter>

SysTableHeader::SysTableHeader(const SysTableStyle *style, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_style(style)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

SysTableModel *SysTableHeader::sysModel() const
{
    return qobject_cast<SysTableModel *>(model());
}

void SysTableHeader::setModel(QAbstractItemModel *model)
{
    QHeaderView::setModel(model);
    if (auto *sys = sysModel())
        connect(sys, &SysTableModel::selectionChanged, viewport(), qOverload<>(&QWidget::update));
}

QSize SysTableHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(m_style->headingHeight);
    return size;
}

void SysTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->fillRect(rect, m_style->rowColor);
    painter->setPen(m_style->borderColor);
    if (m_style->border == SysTableStyle::Border::AllLines) {
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topRight(), rect.bottomRight());
        if (logicalIndex == 0)
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
    }
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    const SysTableModel *sys = sysModel();
    if (sys && sys->isCheckColumn(logicalIndex)) {
        SysRowDelegate::paintCheck(painter, rect, sys->allSelected(), this, sys->rowCount() > 0);
    } else if (model()) {
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        painter->setFont(bold);
        painter->setPen(Qt::black);
        // The cells' text sits inside the style's own text margin as well; the labels line up with it.
        const int inset = SysTableStyle::CellPadding + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        const QRect text = rect.adjusted(inset, 0, -inset, 0);
        const auto align = Qt::Alignment(model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
        const QString label = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        painter->drawText(text, int(align), QFontMetrics(bold).elidedText(label, Qt::ElideRight, text.width()));
    }
    painter->restore();
}

void SysTableHeader::mousePressEvent(QMouseEvent *event)
{
    SysTableModel *sys = sysModel();
    const int section = logicalIndexAt(event->position().toPoint());
    if (sys && sys->isCheckColumn(section) && event->button() == Qt::LeftButton) {
        sys->toggleAll();
        return;
    }
    QHeaderView::mousePressEvent(event);
}
