// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "next_start_frame.h"

#include "frame/head/tool_head.h"
#include "frame/sys_caption.h"
#include "kit/theme/theme.h"
#include "service/session.h"
#include "util/config/mv.h"
#include "util/config/window_rules.h"

#include <QPointer>

namespace StartFrame {

Mv::Platform::StartFrame forSession(bool signedIn)
{
    Mv::Platform::StartFrame frame;
    frame.band = QColor::fromRgba(Mv::color1().value(Mv::edition()));
    if (signedIn) {
        // The hall: the caption over the page background.
        frame.size = Tools::HallWindowSize;
        frame.background = Theme::Row;
        frame.bandHeight = SysCaption::Height;
    } else {
        // The sign-in window: the caption and the tool bar over the white sign-in page.
        frame.size = Tools::LoginWindowSize;
        frame.background = Qt::white;
        frame.bandHeight = SysCaption::Height + ToolHead::Height;
    }
    return frame;
}

void keepNoted(Mv::Platform::WindowManager &window, QObject *owner)
{
    QPointer<Mv::Platform::WindowManager> guarded(&window);
    const auto note = [guarded](bool signedIn) {
        if (guarded)
            guarded->noteStartFrame(forSession(signedIn));
    };
    // After the window's first paint, which is already asked for.
    QMetaObject::invokeMethod(owner, [note] { note(Session::signedIn()); }, Qt::QueuedConnection);
    QObject::connect(&Session::instance(), &Session::changed, owner, note);
}

} // namespace StartFrame
