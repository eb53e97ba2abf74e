// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hall_fixture.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "shot_support.h"
#include "util/config/window_rules.h"

#include <QDir>

// The titles and tool bars of screens at the hall window's smallest size, in the language of
// MV_SHOT_LANG: the resource library, the proxy pool, two phones, the browser devices, a batch
// task list, the user centre, the Business API accounts, the box manager and the ad board. Saves
// bars_<screen>_<lang>.png into MV_SHOT_DIR.
namespace {

class BarsShot : public HallTest::HallFixture
{
};

TEST_F(BarsShot, Save)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    MvShot::applyLook(); // the product's theme: the titles in the fonts the window draws
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(Tools::HallWindowSize);
    openHall();
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const std::pair<const char *, const char *> screens[] = {
        {"resource", "/center/resource"},       {"proxy", "/center/allproxy"}, {"phone", "/android/401"}, {"phone_seat", "/android/403"},
        {"phones", "/android_info"},            {"browsers", "/browser_info"}, {"tasks", "/robot/facebook"},
        {"wa_accounts", "/wa/info"},           {"center", "/center/info"},   {"boxes", "/myt_manager"},
        {"adv_board", "/adv/pand"},
    };
    for (const auto &[name, location] : screens) {
        router->go(QString::fromLatin1(location));
        MvTest::spin(std::chrono::milliseconds(900));
        ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("bars_%1_%2.png").arg(QLatin1String(name), lang))));
    }
}

} // namespace
