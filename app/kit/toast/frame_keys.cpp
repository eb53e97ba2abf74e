// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame_keys.h"

#include <QApplication>

namespace Tools {

// Keeps one shared set of frame keys and answers window and size questions from it. The toast
// window and the app size are looked up in the hall first, then in the sign-in frame; a destroyed
// frame reads as null, so the search moves on.
FrameKeys &frameKeys()
{
    static FrameKeys keys;
    return keys;
}

QWidget *toastWindow(QWidget *context)
{
    if (context)
        return context->window();
    if (QWidget *hall = frameKeys().hall.widget())
        return hall->window();
    if (QWidget *login = frameKeys().login.widget())
        return login->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Offscreen or before any window has been focused: the first visible window.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
            return top;
    return nullptr;
}

QSize getAppSize()
{
    if (QWidget *hall = frameKeys().hall.widget())
        return hall->size();
    if (QWidget *login = frameKeys().login.widget())
        return login->size();
    // A default QSize is -1 by -1, so test it with isEmpty() or isValid(), not against 0.
    return {};
}

QSize getRightSize()
{
    QWidget *right = frameKeys().right.widget();
    return right ? right->size() : QSize();
}

} // namespace Tools
