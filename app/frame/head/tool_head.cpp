// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tool_head.h"

#include "util/mv.h"

#include <QHBoxLayout>
#include <QPainter>

ToolHead::ToolHead(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    setFixedHeight(Height);
    m_layout->setContentsMargins(0, 1, 0, 0);
    m_layout->setSpacing(0);
}

void ToolHead::paintEvent(QPaintEvent *)
{
    const QString edition = Mv::edition();
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(Mv::color1().value(edition)));
    painter.setPen(QColor::fromRgba(Mv::color2().value(edition)));
    painter.drawLine(rect().topLeft(), rect().topRight());
}
