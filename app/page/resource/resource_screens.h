// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The resource library: its list and its upload page.
void registerResourceScreens(ScreenRegistry &registry);
