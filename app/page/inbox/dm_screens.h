// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class ScreenRegistry;

// Each row of DmPlatforms::all() gives its chat pane, conversation column and device column,
// under the row's names, and the row's inbox in the workspace's table; then the website inbox's
// screens. The screens are the engine's classes (InboxShell, DmContactHome, DmHostBox), built from
// the row, so a new row needs no names here.
void registerInboxScreens(ScreenRegistry &registry);
