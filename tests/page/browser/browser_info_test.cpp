// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fixture.h"

#include "page/browser/browser_info.h"
#include "util/config/config.h"
#include "util/config/platform.h"

#include <fake_plugins.h>
#include <plugin_registry.h>

#include <QLabel>
#include <QTest>

using namespace BrowserTest;

TEST_F(BrowserFixture, HelpPageShowsTheDisplayOnlyOnADoubleClick)
{
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    Platform::setRegistry(&registry);
    Config::resetPrimaryDisplayForTest();
    {
        BrowserInfo page;
        page.show();
        QTest::mouseClick(page.heading(), Qt::LeftButton);
        MvTest::spin(50ms);
        EXPECT_TRUE(toasts.texts.isEmpty());
        QTest::mouseDClick(page.heading(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
        EXPECT_TRUE(toasts.texts.last().contains(QStringLiteral("\"width\"")));
    }
    Platform::setRegistry(nullptr);
}
