// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "overlay_barrier.h"

#include "kit/theme/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

// Lays an input-blocking layer over a window and draws the dark box it carries. The layer becomes
// the box's parent, so the box is destroyed with it, and each resize of the layer centres the box
// again. Showing the layer takes the keyboard focus and hiding it gives the focus back.
OverlayBarrier::OverlayBarrier(QWidget *box, QWidget *parent)
    : QWidget(parent)
    , m_box(box)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    box->setParent(this);
}

void OverlayBarrier::hideEvent(QHideEvent *)
{
    // The pointer turns null if that widget was destroyed meanwhile, and a hidden one is left
    // alone.
    if (m_previousFocus && m_previousFocus->isVisible())
        m_previousFocus->setFocus(Qt::OtherFocusReason);
}

bool OverlayBarrier::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    // Accepting this makes Qt deliver the key as an ordinary press, so the window's shortcuts do
    // not fire.
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

void OverlayBarrier::resizeEvent(QResizeEvent *)
{
    // A box of 120 in a layer of 800 by 600 goes to (340, 240).
    m_box->move((width() - m_box->width()) / 2, (height() - m_box->height()) / 2);
}

void OverlayBarrier::showEvent(QShowEvent *)
{
    QWidget *focused = QApplication::focusWidget();
    // Must be read before setFocus() below, which would make the layer itself the focused widget.
    if (focused && focused != this && window()->isAncestorOf(focused))
        m_previousFocus = focused;
    setFocus(Qt::OtherFocusReason);
}

bool OverlayBarrier::focusNextPrevChild(bool)
{
    // Tab stays on the layer instead of reaching the fields beneath.
    return true;
}

OverlayBox::OverlayBox(int side, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void OverlayBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::BarrierShade);
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
}
