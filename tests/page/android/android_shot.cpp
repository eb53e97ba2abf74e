// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the phone list with a dashboard, a phone's file manager, settings and proxy, in the
// application's window against the stand-in, and saves a picture of each into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "hall_shot.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/manager_model.h"
#include "phone_box.h"
#include "page/android/android_box_page.h"
#include "page/android/android_dir_page.h"
#include "page/android/android_info_page.h"
#include "page/android/android_screens.h"
#include "page/android/android_setting_page.h"
#include "page/routes/screen_registry.h"
#include "util/net/local_ip.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

class AndroidShot : public HallTest::HallShot
{
};

TEST_F(AndroidShot, Save)
{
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

    router->go(QStringLiteral("/android/403"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<AndroidInfoPage *>() != nullptr; }));
    saveFile(QStringLiteral("android_dashboard.png"), 800ms);
    AndroidKeys::funSel.set(QStringLiteral("google"));
    saveFile(QStringLiteral("android_dashboard_google.png"), 400ms);
    AndroidKeys::funSel.set(QStringLiteral("tiktok"));

    router->go(QStringLiteral("/android/401/file_manager"));
    AndroidDirPage *files = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (files = view->findChild<AndroidDirPage *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return files->entries()->model()->rowCount() == 4; }));
    run(files->state()->list(QStringLiteral("/storage/emulated/0/Download")));
    saveFile(QStringLiteral("android_files.png"), 400ms);

    router->go(QStringLiteral("/android/403/setting"));
    saveFile(QStringLiteral("android_setting.png"), 600ms);
    // The containers a scan of a box found.
    Standin::PhoneBox box;
    ASSERT_TRUE(box.listen(QStringLiteral("127.0.0.2")));
    Tools::LanOptions lan;
    lan.boxPort = box.port();
    Tools::setLanOptions(lan);
    box.containers = {{QStringLiteral("c0ffee_1_Shop front"), 1, QStringLiteral("running"), {}},
                      {QStringLiteral("c0ffee_2_Warm leads"), 2, QStringLiteral("exited"), {}},
                      {QStringLiteral("c0ffee_3_Seat three"), 3, QStringLiteral("running"), {}},
                      {QStringLiteral("c0ffee_12_A container with a name far too long for its row"), 12,
                       QStringLiteral("running"), {}}};
    auto *settings = view->findChild<AndroidSettingPage *>();
    ASSERT_TRUE(settings);
    settings->addressField()->setText(box.address());
    run(settings->scan(false));
    saveFile(QStringLiteral("android_setting_scan.png"), 400ms);
    Tools::setLanOptions({});

    router->go(QStringLiteral("/android/401/proxy"));
    saveFile(QStringLiteral("android_proxy.png"), 1600ms);

    router->go(QStringLiteral("/android_info"));
    saveFile(QStringLiteral("android_list.png"), 600ms);
    // A delay of five digits: its chip widens by its text beside the card's last start.
    std::optional<AndroidModel> slow = AndroidSync::phone(403);
    ASSERT_TRUE(slow);
    slow->proxyDelay = 12345;
    MvTest::store().android->putRecord(QStringLiteral("403"), *slow);
    saveFile(QStringLiteral("android_list_slow_proxy.png"), 400ms);
    // The batch menu over the list: "batch delete" in red, its mark and its text.
    AndroidBoxPage *list = view->findChild<AndroidBoxPage *>();
    ASSERT_TRUE(list);
    for (QToolButton *button : list->findChildren<QToolButton *>())
        if (button->toolTip() == S::betchDeal())
            button->click();
    ASSERT_TRUE(waitUntil([&] { return list->batchMenu()->isVisible(); }));
    ASSERT_TRUE(MvShot::saveFile(list->batchMenu(), QStringLiteral("android_batch_menu.png"), 300ms));
    list->batchMenu()->close();
}

} // namespace
