// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the risk interception rules and log of the demo's Facebook device (routes no
// menu leads to) in the application's window against the stand-in and saves a picture of each
// into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "hall_fixture.h"

#include "main/app_root.h"

#include "page/center/center_screens.h"
#include "page/center/risk/risk_pages.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "kit/theme/theme.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>

namespace {

class CenterShot : public HallTest::HallFixture
{
};

TEST_F(CenterShot, Save)
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
    registerCenterScreens(ScreenRegistry::instance());
    openHall();
    run(Sync::browserChange(301, 0));
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const QString suffix = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    router->push(QStringLiteral("/browser/301/browser_risk_block_rule"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<BrowserRiskRulePage *>() != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("risk_rules_%1.png").arg(suffix))));
    router->push(QStringLiteral("/browser/301/browser_risk_block"));
    ASSERT_TRUE(waitUntil([&] {
        auto *log = view->findChild<BrowserRiskPage *>();
        return log && !log->list()->state().items.isEmpty();
    }));
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("risk_log_%1.png").arg(suffix))));
}

} // namespace
