// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "toast_slot.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QStackedWidget>

namespace {

double &timeScale()
{
    static double scale = 1.0;
    return scale;
}

} // namespace

ToastSlot &ToastSlot::instance()
{
    static ToastSlot slot;
    return slot;
}

ToastSlot::ToastSlot()
{
    m_endTimer.setSingleShot(true);
    connect(&m_endTimer, &QTimer::timeout, this, &ToastSlot::fadeOutAndRemove);
}

void ToastSlot::setTimeScale(double scale)
{
    timeScale() = scale;
}

std::chrono::milliseconds ToastSlot::scaled(std::chrono::milliseconds duration)
{
    return std::chrono::milliseconds(qint64(double(duration.count()) * timeScale()));
}

void ToastSlot::clear()
{
    m_endTimer.stop();
    removeEntry();
}

QWidget *ToastSlot::screenOf(QWidget *widget)
{
    QWidget *outermost = widget;
    for (QWidget *at = widget; at && !at->isWindow(); at = at->parentWidget()) {
        if (qobject_cast<QStackedWidget *>(at->parentWidget()))
            return at;
        outermost = at;
    }
    return outermost;
}

void ToastSlot::watchScreen(QWidget *owner)
{
    QWidget *screen = owner ? screenOf(owner) : nullptr;
    // A screen that is not shown (or the window itself) has nothing to leave.
    if (!screen || screen == m_window || !screen->isVisible())
        return;
    m_screen = screen;
    screen->installEventFilter(this);
    m_screenGone = connect(screen, &QObject::destroyed, this, [this] {
        m_screen = nullptr; // going: its filter goes with it
        clear();
    });
}

void ToastSlot::unwatchScreen()
{
    disconnect(m_screenGone);
    if (m_screen)
        m_screen->removeEventFilter(this);
    m_screen = nullptr;
}

void ToastSlot::removeEntry()
{
    if (m_fade)
        m_fade->stop();
    unwatchScreen();
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_entry) {
        m_entry->hide();
        m_entry->deleteLater();
    }
    m_entry = nullptr;
    m_window = nullptr;
    m_duration = {};
}

void ToastSlot::show(QWidget *entry, QWidget *window, Placement placement, std::chrono::milliseconds duration,
                     QWidget *owner)
{
    clear();
    if (!entry)
        return;
    if (!window) {
        // Nowhere to show it (no window yet): the entry is dropped rather than shown on its own.
        delete entry;
        return;
    }
    m_entry = entry;
    m_window = window;
    m_placement = placement;
    m_duration = duration;
    entry->setParent(window);
    window->installEventFilter(this);
    watchScreen(owner);
    place();

    auto *opacity = new QGraphicsOpacityEffect(entry);
    opacity->setOpacity(0.0);
    entry->setGraphicsEffect(opacity);
    entry->show();
    entry->raise();
    auto *fadeIn = new QPropertyAnimation(opacity, "opacity", entry);
    fadeIn->setDuration(int(scaled(Fade).count()));
    fadeIn->setEndValue(1.0);
    m_fade = fadeIn;
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);

    m_endTimer.start(scaled(duration));
}

void ToastSlot::fadeOutAndRemove()
{
    if (!m_entry)
        return;
    auto *opacity = qobject_cast<QGraphicsOpacityEffect *>(m_entry->graphicsEffect());
    if (!opacity) {
        removeEntry();
        return;
    }
    if (m_fade)
        m_fade->stop();
    auto *fadeOut = new QPropertyAnimation(opacity, "opacity", m_entry);
    fadeOut->setDuration(int(scaled(Fade).count()));
    fadeOut->setEndValue(0.0);
    QPointer<QWidget> fading = m_entry;
    connect(fadeOut, &QPropertyAnimation::finished, this, [this, fading] {
        // Only when no newer entry took the slot meanwhile.
        if (fading && fading == m_entry)
            removeEntry();
    });
    m_fade = fadeOut;
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

void ToastSlot::place()
{
    if (!m_entry || !m_window)
        return;
    const QRect area = m_window->rect();
    if (m_placement == Placement::Cover) {
        m_entry->setGeometry(area);
        return;
    }
    // Side margins of 24; the entry is as narrow as its content.
    const int room = qMax(0, area.width() - 48);
    QSize size = m_entry->sizeHint();
    size.setWidth(qMin(size.width(), room));
    const int x = (area.width() - size.width()) / 2;
    int y = 0;
    switch (m_placement) {
    case Placement::Bottom:
        y = area.height() - 50 - size.height();
        break;
    case Placement::Top:
        y = 100;
        break;
    default:
        y = (area.height() - size.height()) / 2;
        break;
    }
    m_entry->setGeometry(QRect(QPoint(x, y), size));
}

bool ToastSlot::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        place();
    else if (watched == m_screen && event->type() == QEvent::Hide)
        clear(); // the operator left the screen the entry belongs to
    return QObject::eventFilter(watched, event);
}
