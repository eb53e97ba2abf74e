// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The screens of the phone branch: the list shell, the dashboard and the phone's sub-screens.
void registerAndroidScreens(ScreenRegistry &registry);
