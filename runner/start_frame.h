// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "start_frame_note.h"

#include <functional>

class MainWindow;

// Shows the window in the frame noted at the last start, before the application library is
// loaded, centred as the library centres it, and waits (briefly) until it is painted. Nothing is
// shown when no frame was noted or the frame does not fit the screen: the library then shows the
// window itself, as on a first start. Returns whether the window was shown. `whilePainting` runs
// once the window is shown, before the wait for its paint (work that can go on beside it).
bool showStartFrame(MainWindow &window, Mv::Platform::WindowManager &manager, const StartFrameNote &note,
                    const std::function<void()> &whilePainting = {});
