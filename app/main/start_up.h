// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

struct MvHost;

// The library's start-up: bridge, foundation start, then the window. A step that fails ends the
// start there; before the window step the window is never shown.
QCoro::Task<> startUp(MvHost *host);
