// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The Business API inbox of the workspace and the screens of the Business API area.
void registerBizApiScreens(ScreenRegistry &registry);
