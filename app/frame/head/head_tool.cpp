// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "head_tool.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

HeadTool::HeadTool(QWidget *icon, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    m_caption->setStyleSheet(QStringLiteral("color: white; font-size: 12px;"));
    m_caption->setAlignment(Qt::AlignHCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 6, 20, 5);
    layout->setSpacing(3);
    icon->setParent(this);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_caption, 0, Qt::AlignHCenter);
}

void HeadTool::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

QString HeadTool::caption() const
{
    return m_caption->text();
}

void HeadTool::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void HeadTool::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void HeadTool::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}

void HeadTool::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void HeadTool::paintEvent(QPaintEvent *)
{
    if (!m_hovered)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0xAA));
}
