// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_screens.h"

#include "api/android_sync.h"
#include "box_create_page.h"
#include "box_list_page.h"
#include "box_manager_page.h"
#include "launch_log_page.h"
#include "live_pages.h"
#include "page/routes/screen_registry.h"
#include "remote_android.h"

void registerBoxScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("AndroidMytManager"),
                 [](const RouteState &, QWidget *parent) { return new AndroidMytManager(parent); });
    registry.add(QStringLiteral("AndroidMytServer"),
                 [](const RouteState &, QWidget *parent) { return new AndroidMytServer(parent); });
    registry.add(QStringLiteral("AndroidMytCreate"),
                 [](const RouteState &, QWidget *parent) { return new AndroidMytCreate(parent); });
    registry.add(QStringLiteral("AndroidLaunchLog"),
                 [](const RouteState &, QWidget *parent) { return new AndroidLaunchLog(parent); });
    registry.add(QStringLiteral("LiveRoomPage"), [](const RouteState &s) {
        const QString room = s.arguments.value(QStringLiteral("room")).toString();
        return new LiveRoomPage(room.isEmpty() ? QStringLiteral("livestream") : room);
    });
    // The live screen inside a phone's dashboard, given the phone's id; a phone not (yet) in the box
    // shows the screen of a phone without a container.
    registry.add(QStringLiteral("RemoteAndroid"), [](const RouteState &s) {
        const qint64 id = s.arguments.value(QStringLiteral("deviceId")).toLongLong();
        AndroidModel phone = AndroidSync::phone(id).value_or(AndroidModel{});
        phone.id = id;
        return new RemoteAndroid(phone);
    });
    registry.addFrame(QStringLiteral("LiveBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new LiveBoxPage(content, parent);
    });
}
