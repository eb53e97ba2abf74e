// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the browser device list with a fleet of devices, the creation screen and a
// device's settings form in the application's window against the stand-in, and saves a picture of
// each into the folder in MV_SHOT_DIR (default: the working folder). Run it on a display;
// MV_SHOT_LANG picks the interface language ("zh", ...).
#include "api/label_api.h"
#include "hall_shot.h"
#include "generated/l10n.h"
#include "kit/theme/theme.h"
#include "kit/widgets/entry_menu.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/topic.h"
#include "page/browser/browser_box_page.h"
#include "page/browser/browser_create.h"
#include "page/browser/browser_keys.h"
#include "page/browser/browser_screens.h"
#include "page/browser/browser_setting.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

class BrowserShot : public HallTest::HallShot
{
};

TEST_F(BrowserShot, Save)
{
    QList<QJsonObject> &devices = server->state().tables[QStringLiteral("browsers")];
    struct Seed
    {
        qint64 id, target;
        const char *name, *nick, *host;
        bool online, block, market, pub;
        qint64 proxy, delay;
        const char *pre;
    };
    const Seed seeds[] = {
        {304, 2, "Shop Lisbon", "Lisbon Crafts", "Studio-PC-12", true, false, true, false, 5, 640, ""},
        {305, 3, "Insta Atelier", "", "Studio-PC-12", false, false, false, false, 5, 0, ""},
        {306, 5, "TikTok Daily", "daily.clips", "Laptop-Ana", true, false, false, false, 6, 1450, ""},
        {307, 2, "Porto Page", "", "Studio-PC-12", true, false, false, true, 6, 0, "5"},
        {308, 9, "X News", "", "Laptop-Ana", false, true, false, false, 0, 0, ""},
        {309, 4, "LinkedIn Sales", "", "Studio-PC-12", true, false, false, false, 5, 2600, ""},
    };
    for (const Seed &s : seeds)
        devices << QJsonObject{{QStringLiteral("id"), s.id},
                               {QStringLiteral("uid"), 1001},
                               {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(s.id)},
                               {QStringLiteral("target"), s.target},
                               {QStringLiteral("name"), QString::fromUtf8(s.name)},
                               {QStringLiteral("nick"), QString::fromUtf8(s.nick)},
                               {QStringLiteral("host"), QString::fromUtf8(s.host)},
                               {QStringLiteral("is_online"), s.online},
                               {QStringLiteral("block"), s.block},
                               {QStringLiteral("market"), s.market},
                               {QStringLiteral("pub_page"), s.pub},
                               {QStringLiteral("proxy_id"), s.proxy},
                               {QStringLiteral("proxy_delay"), s.delay},
                               {QStringLiteral("pre_proxy_id"), QString::fromUtf8(s.pre)},
                               {QStringLiteral("task_run"), s.id % 2 == 0},
                               {QStringLiteral("connect_at"), 1765951200 - s.id * 3600}};
    server->state().tables[QStringLiteral("labels")] << QJsonObject{{QStringLiteral("id"), 71}, {QStringLiteral("uid"), 1001},
                                                                     {QStringLiteral("name"), QStringLiteral("VIP")}};
    devices[devices.size() - 3].insert(QStringLiteral("label"), 71);
    // An account with a picture: it lies over the platform's mark.
    devices[devices.size() - 5].insert(QStringLiteral("avatar"), server->baseUrl() + QStringLiteral("/static/avatar/447700900123.png"));
    openHall();
    ASSERT_TRUE(run(LabelApi::labels.list()).ok);
    ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
    FBrowserModel local;
    local.uuid = QStringLiteral("b-304");
    local.name = QStringLiteral("Shop Lisbon");
    local.home = QStringLiteral("https://www.facebook.com/lisbon.crafts");
    local.cookie = QStringLiteral(R"([{"domain":".facebook.com","name":"c_user","value":"1000"}])");
    FBrowserModelExt::save(local);
    Settings::box().put(Topic::proxyDelay(6), QVariant(qint64(2300)));

    router->go(QStringLiteral("/browser_info"));
    saveFile(QStringLiteral("browser_list.png"), 800ms);
    // The list filtered to one platform: the platform button carries its mark.
    BrowserKeys::cateSel.set(2);
    saveFile(QStringLiteral("browser_list_facebook.png"), 500ms);
    BrowserKeys::cateSel.set(0);
    // The batch menu over the list: "batch delete" in red, its mark and its text.
    BrowserBoxPage *list = view->findChild<BrowserBoxPage *>();
    ASSERT_TRUE(list);
    for (QToolButton *button : list->findChildren<QToolButton *>())
        if (button->toolTip() == S::betchDeal())
            button->click();
    EntryMenu *batch = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (batch = list->findChild<EntryMenu *>()) && batch->isVisible(); }));
    ASSERT_TRUE(MvShot::saveFile(batch, QStringLiteral("browser_batch_menu.png"), 300ms));
    batch->close();

    router->go(QStringLiteral("/browser_create"));
    BrowserCreate *create = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (create = view->findChild<BrowserCreate *>()) != nullptr; }));
    create->current()->name->setText(QStringLiteral("Shop Madrid"));
    saveFile(QStringLiteral("browser_create.png"), 500ms);
    create->choose(QStringLiteral("mut"));
    saveFile(QStringLiteral("browser_create_mut.png"), 500ms);
    create->choose(QStringLiteral("2fa"));
    saveFile(QStringLiteral("browser_create_2fa.png"), 500ms);

    router->go(QStringLiteral("/browser/304/config"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<BrowserSetting *>() != nullptr; }));
    saveFile(QStringLiteral("browser_setting.png"), 800ms);

    // The two pages that act on many devices at once, opened from the batch menu.
    for (const char *route : {"/browser_proxy_betch_set", "/browser_check_fb_live"}) {
        router->go(QString::fromLatin1(route));
        saveFile(QString::fromLatin1(route + 1) + QStringLiteral(".png"), 500ms);
    }
}

} // namespace
