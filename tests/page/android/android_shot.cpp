// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the phone list with a dashboard, a phone's file manager, settings and proxy, in the
// application's window against the stand-in, and saves a picture of each into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "hall_fixture.h"

#include "main/app_root.h"
#include "main/wiring.h"

#include "api/android_sync.h"
#include "model/manager_model.h"
#include "page/android/android_dir_page.h"
#include "page/android/android_info_page.h"
#include "page/android/android_screens.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"
#include "kit/theme/theme.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QListWidget>

namespace {

class AndroidShot : public HallTest::HallFixture
{
};

TEST_F(AndroidShot, Save)
{
    Theme::apply(*qApp);
    if (const QString lang = qEnvironmentVariable("MV_SHOT_LANG"); !lang.isEmpty()) {
        Settings::lang.set(lang);
        AppRoot::applyLanguage();
    }
    // Every screen and frame as the product registers them, so that each shows in its frame.
    Wiring::registerScreens(ScreenRegistry::instance());
    view->resize(1600, 960);
    openHall();
    ManagerModel desk;
    desk.id = 7;
    desk.isOnline = true;
    desk.host = QStringLiteral("desk-01");
    MvTest::store().manager->putRecord(QStringLiteral("7"), desk);
    Settings::mips.set({QStringLiteral("127.0.0.1")});
    run(AndroidSync::syncAllAndroidDevice(0));
    Settings::box().put(QStringLiteral("android_watting_403"), 2);
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));

    router->go(QStringLiteral("/android/403"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<AndroidInfoPage *>() != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(800));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_dashboard.png"))));
    AndroidKeys::funSel.set(QStringLiteral("google"));
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_dashboard_google.png"))));
    AndroidKeys::funSel.set(QStringLiteral("tiktok"));

    router->go(QStringLiteral("/android/401/file_manager"));
    AndroidDirPage *files = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (files = view->findChild<AndroidDirPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return files->entries()->model()->rowCount() == 4; }));
    run(files->state()->list(QStringLiteral("/storage/emulated/0/Download")));
    MvTest::spin(std::chrono::milliseconds(400));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_files.png"))));

    router->go(QStringLiteral("/android/403/setting"));
    MvTest::spin(std::chrono::milliseconds(600));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_setting.png"))));

    router->go(QStringLiteral("/android/401/proxy"));
    MvTest::spin(std::chrono::milliseconds(1600));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_proxy.png"))));

    router->go(QStringLiteral("/android_info"));
    MvTest::spin(std::chrono::milliseconds(600));
    ASSERT_TRUE(view->window()->grab().save(dir.filePath(QStringLiteral("android_list.png"))));
}

} // namespace
