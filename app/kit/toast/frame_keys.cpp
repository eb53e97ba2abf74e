// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame_keys.h"

#include <QApplication>

namespace Tools {

FrameKey &loginKey()
{
    static FrameKey key;
    return key;
}

FrameKey &hallKey()
{
    static FrameKey key;
    return key;
}

FrameKey &rightKey()
{
    static FrameKey key;
    return key;
}

QWidget *toastWindow(QWidget *context)
{
    if (context)
        return context->window();
    if (QWidget *hall = hallKey().widget())
        return hall->window();
    if (QWidget *login = loginKey().widget())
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
    if (QWidget *hall = hallKey().widget())
        return hall->size();
    if (QWidget *login = loginKey().widget())
        return login->size();
    return {};
}

QSize getRightSize()
{
    QWidget *right = rightKey().widget();
    return right ? right->size() : QSize();
}

} // namespace Tools
