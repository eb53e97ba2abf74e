// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "main_window.h"
#include "plugins/window_manager.h"
#include "register_plugins.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <plugin_registry.h>
#include <wait.h>

namespace {

TEST(Runner, RegistersEveryKindOnceAndKeepsTheWindowHidden)
{
    MainWindow window;
    Mv::Platform::PluginRegistry registry;
    registerGeneratedPlugins(registry, &window);
    EXPECT_EQ(registry.keys().size(), 18);
    EXPECT_EQ(registry.keys().last(), QString::fromLatin1(Mv::Platform::WindowManager::Key));
    QObject another;
    EXPECT_FALSE(registry.add(QString::fromLatin1(Mv::Platform::WindowManager::Key), &another))
        << "a second plug-in under a taken key is refused";

    auto *manager = registry.get<Mv::Platform::WindowManager>();
    ASSERT_TRUE(manager);
    QSignalSpy ready(manager, &Mv::Platform::WindowManager::ready);
    MvTest::waitUntil([&] { return ready.count() > 0; });
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(manager->isReady());
    EXPECT_FALSE(window.isVisible()) << "nothing shows the window but the library";

    manager->show();
    EXPECT_TRUE(window.isVisible());
}

TEST(Runner, WindowManagerSizesAndFixes)
{
    MainWindow window;
    QtWindowManager manager(&window);
    manager.setMinimumSize(QSize(750, 436));
    manager.setSize(QSize(800, 500));
    EXPECT_EQ(manager.bounds().size(), QSize(800, 500));

    manager.setResizable(false);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed window cannot be resized";
    manager.setSize(QSize(750, 436));
    EXPECT_EQ(window.size(), QSize(750, 436));

    manager.setResizable(true);
    EXPECT_EQ(window.minimumSize(), QSize(750, 436));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    manager.setAlwaysOnTop(true);
    EXPECT_TRUE(manager.isAlwaysOnTop());
    manager.setTitleBarHidden(true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// The start centres the window on the screen that holds the pointer, in the part of it windows may
// take; with the pointer on no screen, on the primary one.
TEST(Runner, StartCentresOnThePointersScreen)
{
    using Area = QtWindowManager::ScreenArea;
    // Two screens side by side, the primary one on the right with a panel along its top.
    const QList<Area> screens{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)},
                              {QRect(1920, 0, 2560, 1440), QRect(1920, 40, 2560, 1400)}};
    const QRect frame(100, 100, 750, 436);
    struct Case
    {
        const char *name;
        QPoint pointer;
        QPoint centre;
    };
    const Case cases[] = {
        {"on the left screen", QPoint(10, 10), QRect(0, 0, 1920, 1080).center()},
        {"on the primary screen's panel", QPoint(2000, 5), QRect(1920, 40, 2560, 1400).center()},
        {"on no screen", QPoint(-500, 2000), QRect(1920, 40, 2560, 1400).center()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = QtWindowManager::centredOnPointerScreen(frame, screens, 1, c.pointer);
        EXPECT_EQ(placed.size(), frame.size()) << "centred at its size";
        EXPECT_EQ(placed.center(), c.centre);
    }
    EXPECT_EQ(QtWindowManager::centredOnPointerScreen(frame, {}, -1, QPoint()), frame) << "no screen: left alone";
}

// The start brings a window out of full screen, maximised or minimised state, without showing one
// that is hidden.
TEST(Runner, RestoringTheWindowsOwnFrame)
{
    MainWindow window;
    QtWindowManager manager(&window);
    for (const Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(int(state));
        window.setWindowState(state);
        manager.restoreNormal();
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
        EXPECT_FALSE(window.isVisible());
    }
    manager.show();
    window.setWindowState(Qt::WindowMaximized);
    manager.restoreNormal();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());
}

TEST(Runner, ClosingTheWindowIsReported)
{
    MainWindow window;
    QtWindowManager manager(&window);
    QSignalSpy closing(&manager, &Mv::Platform::WindowManager::closeRequested);
    manager.show();
    manager.close();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
