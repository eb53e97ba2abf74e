// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "workspace_screens.h"

#include "page/chat/wa_inbox.h"
#include "page/routes/screen_registry.h"
#include "workspace_frame.h"
#include "ws_account_info.h"
#include "ws_change_about.h"
#include "ws_change_photo.h"
#include "ws_chat_info.h"
#include "ws_group_info.h"

void registerWorkspaceScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("Workspace"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new WorkspaceFrame(content, parent);
    });
    registry.add(QStringLiteral("ChatBox"), [](const RouteState &, QWidget *parent) { return new WaInboxPane(parent); });
    registry.add(QStringLiteral("WsChatInfo"), [](const RouteState &s) {
        return new WsChatInfo(s.arguments.value(QStringLiteral("contactKey")).toString());
    });
    registry.add(QStringLiteral("WsAccountInfo"), [](const RouteState &s) {
        return new WsAccountInfo(s.arguments.value(QStringLiteral("deviceId")).toLongLong(),
                                 s.arguments.value(QStringLiteral("number")).toString());
    });
    registry.add(QStringLiteral("WsChangeAbout"), [](const RouteState &s) {
        return new WsChangeAbout(s.arguments.value(QStringLiteral("deviceId")).toLongLong(),
                                 s.arguments.value(QStringLiteral("number")).toString());
    });
    registry.add(QStringLiteral("WsChangePhoto"), [](const RouteState &s) {
        return new WsChangePhoto(s.arguments.value(QStringLiteral("deviceId")).toLongLong(),
                                 s.arguments.value(QStringLiteral("number")).toString());
    });
    registry.add(QStringLiteral("WsGroupInfo"), [](const RouteState &s) {
        return new WsGroupInfo(s.arguments.value(QStringLiteral("deviceId")).toLongLong(),
                               s.arguments.value(QStringLiteral("groupKey")).toString());
    });
}
