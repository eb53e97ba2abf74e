// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_plugins.h"
#include "main/start_up.h"
#include "main/wiring.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/routes/screen_registry.h"
#include "page/selector/selector_kinds.h"
#include "real_start.h"
#include "server.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "wait.h"
#include "websocket/manager_orders.h"
#include "websocket/manager_socket.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <host.h>
#include <plugin_registry.h>

namespace {

// The library's own start-up, as the runner calls it, with fake plug-ins and the stand-in as the
// back-end.
TEST(Wiring, TheStartUpInstallsEveryHook)
{
    Standin::Server server;
    server.listen();
    MvTest::pointHostsAt(server.baseUrl());
    MvTest::TempFolder documents;
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    WaCredentials::setStore(std::make_shared<MemorySecretStore>());
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    auto view = std::make_unique<QWidget>();
    MvHost host{MV_HOST_ABI, view.get(), &registry};

    EXPECT_FALSE(Wiring::missing().isEmpty()) << "nothing is installed before the start";
    MvTest::waitTask(startUp(&host));
    ASSERT_TRUE(Navigation::router()) << "the start-up reached the window";
    const QStringList missing = Wiring::missing();
    EXPECT_TRUE(missing.isEmpty()) << "not installed: " << missing.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(Navigation::router()->location(), QStringLiteral("/wbox/login"));
    EXPECT_TRUE(ManagerSocket::instance().isSupervising());
    // The branches' screens are registered by the same start-up, not only by their own tests.
    for (const char *screen : {"BrowserDezeListPage", "AndroidDezeListPage", "AndroidMytManager", "AndroidLaunchLog",
                               "BrowserFacebookPage", "BrowserWhastAppPage"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    // The task editor the direct-message inboxes open for a browser device.
    EXPECT_TRUE(ScreenRegistry::instance().contains(QStringLiteral("BrowserDezeSendMessage")));
    // Cloud-phone boxes: the manager's container orders reach the boxes (a phone this computer
    // does not hold is refused as such, not as "not available").
    const QJsonObject reply = MvTest::waitTask(ManagerOrders::answer(CsMsgModel{1, 5, QStringLiteral("424242")}));
    EXPECT_EQ(reply.value(QStringLiteral("msg")).toString(), QStringLiteral("not hosted on this computer"));
    // Android phones.
    for (const char *screen : {"AndroidInfoPage", "AndroidDirPage", "AndroidSettingPage", "AndroidProxyPage"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    EXPECT_TRUE(ScreenRegistry::instance().containsFrame(QStringLiteral("AndroidBoxPage")));
    // Browser devices: the device list frame and its screens.
    EXPECT_TRUE(ScreenRegistry::instance().containsFrame(QStringLiteral("BrowserBoxPage")));
    for (const char *screen : {"BrowserInfo", "BrowserCreate", "BrowserSetting", "BrowserProxyBetchSet", "BrowserFbLiveCheck"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    // Every screen (the task settings form too) opens the selector table's pickers.
    ASSERT_TRUE(PickerKinds::installed());
    EXPECT_EQ(PickerKinds::get().browsers, &Selectors::browsers);
    EXPECT_EQ(PickerKinds::get().phones, &Selectors::phones);
    EXPECT_EQ(PickerKinds::get().proxyGroups, &Selectors::proxyGroups);
    EXPECT_EQ(PickerKinds::get().templates, &Selectors::templates);
    EXPECT_EQ(PickerKinds::get().storedLabels, &Selectors::storedLabels);
    // Lead collection: the kinds the platform pages' tiles open, with their job and list screens.
    for (const char *screen : {"BrowserFacebookCommentContentPage", "BrowserInstagramCommentUserPage",
                               "BrowserInstagramUserPrivatePage", "BrowserInstagramAccountSearchPage",
                               "SearchInstagramAccountPage", "InstagramAccountListPage", "BrowserLinkedinLastSearchPage",
                               "LinkedinLastSearchListPage", "BrowserPinterestThumbUserPage",
                               "BrowserWhatsappGroupInvalidPage", "BrowserShopeeStoreLinkPage",
                               "BrowserYoutubeVideoLinkPage", "YoutubeVideoPostsListPage"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    // The TikTok, X and Threads kinds, and the phones' list of users who take private messages.
    for (const char *screen : {"BrowserTiktokFollowUserPage", "BrowserTiktokUserGeoPage", "BrowserTiktokAccountSearchPage",
                               "SearchTiktokAccountPage", "TiktokAccountListPage", "BrowserTwitterGroupUserPage",
                               "BrowserTwitterLastSearchPage", "SearchThreadLastPage", "ThreadLastListPage",
                               "AndroidTiktokSendableUserPage"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    // Batch jobs, robots, statistics and the store.
    for (const char *screen : {"TimerTaskListPage", "TimerDezeTaskListPage", "TimerTaskRobotPage", "TikTokAccountChart",
                               "FbProductList", "FbProductCreate", "FbPublishWatting"})
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(screen))) << screen;
    for (const char *frame : {"RobotBoxPage", "ChartBoxPage", "StoreBoxPage"})
        EXPECT_TRUE(ScreenRegistry::instance().containsFrame(QString::fromLatin1(frame))) << frame;

    shutDown();
    // The shut-down takes them out again: nothing of this run reaches the next run's screens.
    for (const char *hook : {"Navigation::install", "ApiBox::setScreens", "Session::setEndHook", "BrowserDevices::install",
                             "Launcher::install (recorded ports)", "BoxSetAside::setAsk", "MissingKey::setAsk",
                             "PickerKinds::install", "UpdateCheck::install"})
        EXPECT_TRUE(Wiring::missing().contains(QLatin1String(hook))) << hook;
    // Nothing of this run opens a channel once it is over.
    EXPECT_FALSE(ManagerSocket::instance().isSupervising());
    view.reset();
    MvTest::closeStore();
    MvTest::unsetHosts();
}

} // namespace
