// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// The workspace frame and the WhatsApp inbox's chat pane.
void registerWorkspaceScreens(ScreenRegistry &registry);
