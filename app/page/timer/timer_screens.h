// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The batch-job lists, the device tasks of a batch job, the account robots and the statistics.
void registerTimerScreens(ScreenRegistry &registry);
