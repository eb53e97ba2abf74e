// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "head_tool.h"

#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

HeadTool::HeadTool(QWidget *icon, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    Theme::setLook(m_caption, Theme::Look::HeadCaption);
    m_caption->setAlignment(Qt::AlignHCenter);
    auto *layout = BoxLayout::column(this, {20, 6, 20, 5}, 3);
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

void HeadTool::setTip(const QString &tip)
{
    m_tip = tip;
    if (!m_tipTimer) {
        m_tipTimer = new QTimer(this);
        m_tipTimer->setSingleShot(true);
        m_tipTimer->setInterval(500);
        connect(m_tipTimer, &QTimer::timeout, this, &HeadTool::showTip);
    }
}

void HeadTool::showTip()
{
    if (m_hovered && !m_tip.isEmpty())
        QToolTip::showText(mapToGlobal(QPoint(width() / 2, height())), m_tip, this);
}

bool HeadTool::event(QEvent *event)
{
    // The tip has its own place and delay; the system's tooltip at the pointer would double it.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QWidget::event(event);
}

void HeadTool::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    if (m_tipTimer)
        m_tipTimer->start();
    update();
    QWidget::enterEvent(event);
}

void HeadTool::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_tipTimer) {
        m_tipTimer->stop();
        QToolTip::hideText();
    }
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
    painter.fillRect(rect(), Theme::HeadShade);
}
