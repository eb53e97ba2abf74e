// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plugins.h"

namespace Mv::Platform {

void WindowManager::noteStartFrame(const StartFrame &) {}

void WindowManager::centerOnPointerScreen()
{
    center();
}

void WindowManager::restoreNormal() { }

} // namespace Mv::Platform
