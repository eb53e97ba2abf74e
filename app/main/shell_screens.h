// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The screens of the sign-in frame, registered under the names the route tree gives them.
namespace ShellScreens {

void registerAll(ScreenRegistry &registry);

} // namespace ShellScreens
