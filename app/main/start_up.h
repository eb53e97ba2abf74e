// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

struct MvHost;

// The library's start-up: bridge, foundation start, then the window. A step that fails ends the
// start there; before the window step the window is never shown.
QCoro::Task<> startUp(MvHost *host);

// Undoes the start-up, last step first: the helpers stopped, the channels closed, the router and
// its screens gone, the boxes closed, the log flushed, the bridge shut down. The application's quit
// runs it; it may run again, after a start-up that failed part-way, or while the start-up still
// waits (the start-up then stops at its next step). A later startUp starts afresh.
void shutDown();
