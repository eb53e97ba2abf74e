// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The contact, category, label, file-tag and resource-library screens.
void registerContactScreens(ScreenRegistry &registry);
