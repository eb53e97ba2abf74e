// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The cloud-phone screens: box manager, box list, creation, launch log and the live rooms.
void registerBoxScreens(ScreenRegistry &registry);
