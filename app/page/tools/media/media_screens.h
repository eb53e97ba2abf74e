// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The tool box's media tools.
void registerMediaScreens(ScreenRegistry &registry);
