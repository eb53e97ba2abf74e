// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "press_hold.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

PressHold::PressHold(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(HoldMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_fired = true;
        if (m_pressed.isValid())
            Q_EMIT held(m_pressed);
    });
    view->viewport()->installEventFilter(this);
}

bool PressHold::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = m_view->indexAt(mouse->position().toPoint());
        m_pressedAt = mouse->position().toPoint();
        m_fired = false;
        if (m_pressed.isValid())
            m_timer.start();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_timer.stop();
        const QModelIndex at = m_view->indexAt(mouse->position().toPoint());
        if (!m_fired && at.isValid() && at == m_pressed)
            Q_EMIT clicked(at, mouse->position().toPoint());
        m_pressed = QPersistentModelIndex();
        return true;
    }
    case QEvent::MouseMove: {
        // A press that moves away (a drag, a pull from the top) is neither a click nor a hold.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed.isValid() && (mouse->position().toPoint() - m_pressedAt).manhattanLength()
                                       >= QApplication::startDragDistance()) {
            m_timer.stop();
            m_pressed = QPersistentModelIndex();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
