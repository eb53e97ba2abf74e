// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/side_menu_shell.h"

namespace TimerShells {

// The robot branch's frame and the statistics branch's frame.
SideMenuShell::Spec robots();
SideMenuShell::Spec charts();
// The ad module's frame: the agent centre only for an agent account.
SideMenuShell::Spec advertising();

} // namespace TimerShells
