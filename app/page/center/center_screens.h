// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The company centre: its frame and the screens of its routes.
void registerCenterScreens(ScreenRegistry &registry);
