// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

class QObject;

// The frame the window takes at a start: the sign-in window or the hall, each with its page
// background under the edition's band. The window manager keeps it for the next start, which can
// then show the window before the application library is loaded.
namespace StartFrame {

Mv::Platform::StartFrame forSession(bool signedIn);

// Notes the next start's frame on the next turn (after the window's first paint), and again
// whenever the session signs in or out, for as long as the owner lives.
void keepNoted(Mv::Platform::WindowManager &window, QObject *owner);

} // namespace StartFrame
