// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The ad module: the statistics dashboard, the material libraries, the cases and the agent centre.
void registerAdvScreens(ScreenRegistry &registry);
