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
