// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The chat's own screens: the direct-message task editor of a browser device.
void registerChatScreens(ScreenRegistry &registry);
