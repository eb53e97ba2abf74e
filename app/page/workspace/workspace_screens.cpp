// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "workspace_screens.h"

#include "workspace_frame.h"

#include "page/chat/chat_box.h"
#include "page/routes/screen_registry.h"

void registerWorkspaceScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("Workspace"),
                      [](QWidget *content, const RouteState &) { return new WorkspaceFrame(content); });
    registry.add(QStringLiteral("ChatBox"), [](const RouteState &) { return new ChatBox; });
}
