// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The browser device screens: the device list frame, creation, settings, batch proxy, liveness
// check and the help page.
void registerBrowserScreens(ScreenRegistry &registry);
