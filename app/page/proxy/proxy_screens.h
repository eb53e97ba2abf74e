// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The proxy pool screen of the company centre.
void registerProxyScreens(ScreenRegistry &registry);
