// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

// The global keys through which the toasts and the frame-size readers find the sign-in frame, the
// hall and the hall's content area. Each frame attaches itself when it is built; a key forgets its
// frame when that frame is destroyed.
class FrameKey
{
public:
    void attach(QWidget *frame) { m_frame = frame; }
    QWidget *widget() const { return m_frame; }
    bool isBuilt() const { return !m_frame.isNull(); }

private:
    QPointer<QWidget> m_frame;
};

// The sign-in frame, the hall and the hall's content area beside the left menu.
struct FrameKeys
{
    FrameKey login;
    FrameKey hall;
    FrameKey right;
};

namespace Tools {

FrameKeys &frameKeys();

// The window toasts and overlays show in: the context's window when one is given, else the
// hall's, else the sign-in frame's, else the active window (before the shell is built). May be null.
QWidget *toastWindow(QWidget *context);

// Size of the hall frame, or of the sign-in frame while the hall is not built; empty when neither is.
QSize getAppSize();
// Size of the hall's content area beside the left menu; empty while the hall is not shown.
QSize getRightSize();

} // namespace Tools
