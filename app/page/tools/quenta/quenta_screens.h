// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The listing tools: the listing box.
void registerQuentaScreens(ScreenRegistry &registry);
