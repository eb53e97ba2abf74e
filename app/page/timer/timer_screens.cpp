// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_screens.h"

#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "page/task/device_queue_page.h"
#include "robot_panel.h"
#include "tiktok_account_chart.h"
#include "timer_robot_page.h"
#include "timer_shells.h"
#include "timer_task_list_page.h"

// Fills the registry with functions, keyed by screen name, that build a page from the arguments of
// its route when they are called. The three frames differ: they receive a content widget and put
// it inside a side menu. Screens are found by these strings, so a name changed here must change
// wherever it is asked for.
void registerTimerScreens(ScreenRegistry &registry)
{
    // The builders take this key by value because they run after this function has returned.
    const QString cmd = QStringLiteral("cmd");
    registry.add(QStringLiteral("TimerTaskListPage"),
                 [cmd](const RouteState &s) { return new TimerTaskListPage(s.arguments.value(cmd).toString()); });
    registry.add(QStringLiteral("TimerDezeTaskListPage"), [](const RouteState &s) {
        // toLongLong gives 0 when jobId is absent or is not a number.
        return new DeviceQueuePage(DeviceQueueKind::job(), s.arguments.value(QStringLiteral("jobId")).toLongLong());
    });
    registry.add(QStringLiteral("TimerTaskRobotPage"),
                 [cmd](const RouteState &s) { return new TimerRobotPage(s.arguments.value(cmd).toString()); });
    // This is the panel of the robot page without its switch, fixed to kind 1, phones.
    registry.add(QStringLiteral("TimerTaskAndroidRobotPage"),
                 [cmd](const RouteState &s) { return new RobotPanel(s.arguments.value(cmd).toString(), 1); });
    registry.addFrame(QStringLiteral("RobotBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new SideMenuShell(TimerShells::robots(), content, parent);
    });
    registry.addFrame(QStringLiteral("ChartBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new SideMenuShell(TimerShells::charts(), content, parent);
    });
    registry.addFrame(QStringLiteral("AdvBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new SideMenuShell(TimerShells::advertising(), content, parent);
    });
    registry.add(QStringLiteral("TikTokAccountChart"),
                 [](const RouteState &, QWidget *parent) { return new TikTokAccountChart(parent); });
    registry.add(QStringLiteral("TimerTaskAddPage"), [cmd](const RouteState &s) {
        auto *page = new TimerTaskAddPage(s.arguments.value(cmd).toString());
        // Opened by its route, the page leaves through the navigation once the job is made.
        // TimerTaskListPage makes and closes its own copy without this builder.
        QObject::connect(page, &TimerTaskAddPage::created, page, [] { Navigation::pop(); });
        return page;
    });
}
