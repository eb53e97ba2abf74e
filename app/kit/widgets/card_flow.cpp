// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "card_flow.h"

#include <QRect>

// One routine, place(), both measures and moves the children, so the height reported to a parent
// layout and the rows made on a resize cannot disagree.
CardFlow::CardFlow(Shape shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
}

QSize CardFlow::sizeHint() const
{
    return {m_shape.hintWidth, place(m_shape.hintWidth, false)};
}

QSize CardFlow::minimumSizeHint() const
{
    return m_shape.minimumWidth < 0 ? QWidget::minimumSizeHint() : QSize(m_shape.minimumWidth, 0);
}

void CardFlow::resizeEvent(QResizeEvent *)
{
    place(width(), true);
}

int CardFlow::place(int width, bool move) const
{
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QSize size = child->sizeHint().expandedTo(child->minimumSize()).boundedTo(child->maximumSize());
        // The x > 0 test keeps a child wider than the whole row at its start instead of wrapping
        // forever downwards. With width 400, gap 16 and children 150 wide, x runs 0, 166, 332; 332
        // + 150 exceeds 400, so the third starts a new row.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + m_shape.gap;
            rowHeight = 0;
        }
        if (move)
            child->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + m_shape.gap;
        rowHeight = qMax(rowHeight, size.height());
    }
    return y + rowHeight;
}
