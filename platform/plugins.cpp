// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "plugins.h"

namespace Mv::Platform {

void WindowManager::noteStartFrame(const StartFrame &) {}

} // namespace Mv::Platform
