// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the device manager from the head bar against the stand-in, in the window as the
// application draws it (its style sheet applied), and saves a picture of the window to the path in
// MV_SHOT (default manager_box_page.png). Run it on a display to look at the screen.
#include "frame/head/head_tool.h"
#include "frame/manager_box_page.h"
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "shot_support.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QTest>

namespace {

class ManagerShot : public HallTest::HallFixture
{
};

TEST_F(ManagerShot, Save)
{
    MvShot::applyLook();
    Settings::phone.set(ApiTest::DemoPhone);
    Settings::password.set(ApiTest::digest(ApiTest::DemoPassword));
    HeadTool *managerTool = nullptr;
    for (HeadTool *tool : view->frame()->findChildren<HeadTool *>())
        if (tool->caption() == S::deviceManager())
            managerTool = tool;
    if (managerTool)
        QTest::mouseClick(managerTool, Qt::LeftButton);
    else
        router->push(QStringLiteral("/wbox/manager"));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ManagerBoxPage *>(view->currentNavigator()->top()); }));
    auto *page = qobject_cast<ManagerBoxPage *>(view->currentNavigator()->top());
    ASSERT_TRUE(waitUntil([&] { return page->list()->model()->rowCount() == 1; }));
    MvTest::spin(std::chrono::milliseconds(400));
    const QString path = qEnvironmentVariable("MV_SHOT", QStringLiteral("manager_box_page.png"));
    ASSERT_TRUE(view->window()->grab().save(path));
}

} // namespace
