// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "window_manager.h"

#include "main_window.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// Carries out window requests on the one MainWindow and passes its close and focus signals on. The
// window is held by a QPointer, which turns null when the window is destroyed; requests then leave
// it alone and questions about its state get an empty or false answer. The minimum size and
// resizability are kept here as well, because fixing the window's size overwrites its own limits.
// Readiness comes only after construction, from the event loop.
QtWindowManager::QtWindowManager(MainWindow *window)
    : m_window(window)
{
    connect(window, &MainWindow::closeRequested, this, &WindowManager::closeRequested);
    connect(window, &MainWindow::focusChanged, this, &WindowManager::focusChanged);
    // Ready once the event loop runs and the native window exists.
    QTimer::singleShot(0, this, [this] {
        if (!m_window)
            return;
        // Asking for the id makes Qt create the native window, even while it is hidden.
        m_window->winId();
        // Set before the signal, so that a slot asking isReady() gets true.
        m_ready = true;
        Q_EMIT ready();
    });
}

void QtWindowManager::noteStartFrame(const Mv::Platform::StartFrame &frame)
{
    if (m_window)
        m_window->noteStartFrame(frame);
}

QRect QtWindowManager::bounds() const
{
    return m_window ? m_window->geometry() : QRect();
}

void QtWindowManager::setSize(const QSize &size)
{
    if (!m_window)
        return;
    // A fixed window has both limits at its size and a plain resize() would be held there, so the
    // limits move along.
    if (!m_resizable)
        m_window->setFixedSize(size);
    else
        m_window->resize(size);
}

void QtWindowManager::setMinimumSize(const QSize &size)
{
    // Noted even while the size is fixed, and applied once the window is resizable again. Lowering
    // the minimum of a window fixed at 750x436 would let it shrink.
    m_minimum = size;
    if (m_window && m_resizable)
        m_window->setMinimumSize(size);
}

void QtWindowManager::setResizable(bool resizable)
{
    m_resizable = resizable;
    if (!m_window)
        return;
    if (resizable) {
        // setFixedSize() left both limits at the fixed size; the noted minimum and Qt's largest
        // size open the range again.
        m_window->setMinimumSize(m_minimum);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        m_window->setFixedSize(m_window->size());
    }
}

void QtWindowManager::center()
{
    if (!m_window)
        return;
    QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry() and move() both count the window's frame, so centring holds with or without
    // a title bar.
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    m_window->move(frame.topLeft());
}

QRect QtWindowManager::centredOnPointerScreen(const QRect &frame, const QList<ScreenArea> &screens, int primary,
                                              const QPoint &pointer)
{
    // The whole screen is searched, so a pointer over a desktop panel still counts as on that
    // screen.
    const auto holding = std::find_if(screens.cbegin(), screens.cend(),
                                      [&](const ScreenArea &screen) { return screen.geometry.contains(pointer); });
    // value() gives an empty area for an index outside the list, such as -1 for no primary screen;
    // the frame is then returned where it was.
    const QRect area = holding != screens.cend() ? holding->available : screens.value(primary).available;
    if (area.isEmpty())
        return frame;
    QRect out = frame;
    // A 750x436 frame in an available area of 1920x1040 at (0, 0) is centred on (959, 519), which
    // puts its top left at (585, 302).
    out.moveCenter(area.center());
    return out;
}

void QtWindowManager::centerOnPointerScreen()
{
    if (!m_window)
        return;
    QList<ScreenArea> screens;
    int primary = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        // Taken before the screen is appended, so the count is the index it will have.
        if (screen == QGuiApplication::primaryScreen())
            primary = int(screens.size());
        screens << ScreenArea{screen->geometry(), screen->availableGeometry()};
    }
    m_window->move(centredOnPointerScreen(m_window->frameGeometry(), screens, primary, QCursor::pos()).topLeft());
}

void QtWindowManager::restoreNormal()
{
    if (!m_window)
        return;
    constexpr Qt::WindowStates away = Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized;
    // Set as a state, not shown: a hidden window stays hidden until it is shown.
    if (m_window->windowState() & away)
        m_window->setWindowState(m_window->windowState() & ~away);
}

void QtWindowManager::show()
{
    if (m_window)
        m_window->show();
}

void QtWindowManager::focus()
{
    if (!m_window)
        return;
    m_window->raise();
    // raise() changes only the stacking; this asks for keyboard focus, which the desktop may
    // refuse.
    m_window->activateWindow();
}

bool QtWindowManager::isVisible() const
{
    return m_window && m_window->isVisible();
}

void QtWindowManager::setFlag(Qt::WindowType flag, bool on)
{
    if (!m_window || m_window->windowFlags().testFlag(flag) == on)
        return;
    // Read before the flag changes, since afterwards it would be false and the window would stay
    // hidden.
    const bool visible = m_window->isVisible();
    m_window->setWindowFlag(flag, on);
    // Changing flags hides a shown window; bring it back.
    if (visible)
        m_window->show();
}

void QtWindowManager::setAlwaysOnTop(bool onTop)
{
    setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool QtWindowManager::isAlwaysOnTop() const
{
    return m_window && m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void QtWindowManager::setTitleBarHidden(bool hidden)
{
    setFlag(Qt::FramelessWindowHint, hidden);
}

void QtWindowManager::minimize()
{
    if (m_window)
        m_window->showMinimized();
}

void QtWindowManager::toggleMaximized()
{
    if (!m_window)
        return;
    if (m_window->isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void QtWindowManager::close()
{
    // Goes through MainWindow's closeEvent, so closeRequested is emitted just as when the user
    // closes the window.
    if (m_window)
        m_window->close();
}
