// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_frame.h"

class ScreenRegistry;

// Registers every row of the tables under its screen name; the screen is built with the
// command of its arguments ("cmd").
void registerBatchScreens(ScreenRegistry &registry);
