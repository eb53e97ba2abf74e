// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// What the runner hands to the application library's one entry point.

class QWidget;

namespace Mv::Platform {
class PluginRegistry;
}

struct MvHost
{
    int abiVersion;                         // MV_HOST_ABI
    QWidget *view;                          // the host view inside the window; the library fills it
    Mv::Platform::PluginRegistry *registry; // every plug-in, registered before the entry runs
};

#define MV_HOST_ABI 1
#define MV_APP_ENTRY "morvane_app_main"

// Returns 0 when the library took over; anything else ends the process with that code.
typedef int (*MvAppEntry)(MvHost *host);

// Optional, and called before the entry point on the thread that loaded the library, while the
// window's thread is busy with the start frame: starts what the library's start will wait for. It
// makes no QObject: the thread ends when it returns.
#define MV_APP_PREPARE "morvane_app_prepare"
typedef void (*MvAppPrepare)();
