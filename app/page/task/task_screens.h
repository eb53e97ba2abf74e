// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The device task queue screens of browser devices and Android phones.
void registerTaskScreens(ScreenRegistry &registry);
