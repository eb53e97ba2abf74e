// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the Facebook, TikTok and WhatsApp pages of demo devices, and a batch screen
// over the TikTok page, in the application's window against the stand-in, and saves a picture of
// each into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the
// language. Run it on a display. The second case goes the operator's way: the device list read
// from the stand-in, then a device's page.
#include "api/label_api.h"
#include "hall_shot.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "model/record.h"
#include "model/topic.h"
#include "page/browser/browser_screens.h"
#include "page/platform/platform_page.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

using PlatformShot = HallTest::HallShot;

TEST_F(PlatformShot, Save)
{
    openHall();
    // MV_SHOT_WIDTH sets the window's width (the header wraps its actions where they do not fit).
    if (const int width = qEnvironmentVariableIntValue("MV_SHOT_WIDTH"); width > 0)
        view->resize(width, view->height());

    struct Shot
    {
        qint64 id;
        qint64 target;
        const char *name;
        const char *file;
    };
    const QList<Shot> shots = {{301, 2, "Demo location Facebook shop Madrid", "platform_facebook"},
                               {304, 5, "TikTok one", "platform_tiktok"},
                               {302, 1, "Demo location WhatsApp support desk", "platform_whatsapp"},
                               {306, 6, "Web one", "platform_google"}};
    for (const Shot &s : shots) {
        BrowserModel device;
        device.id = s.id;
        device.uid = 1001;
        device.uuid = QStringLiteral("b-%1").arg(s.id);
        device.target = s.target;
        device.name = QString::fromLatin1(s.name);
        device.nick = s.target == 2 ? QStringLiteral("Ana Lima") : QStringLiteral("shop.daily");
        device.index = s.id - 300;
        device.proxyId = 7;
        device.proxyDelay = 182;
        device.isOnline = s.target != 5;
        device.taskRun = s.target == 2;
        device.market = true;
        device.home = QStringLiteral("https://www.facebook.com/ana.lima");
        device.pubPage = false;
        device.preProxyId = s.target == 6 ? QStringLiteral("3") : QString();
        // The back-end holds the same record, so the device list read at the opening keeps it.
        QList<QJsonObject> &rows = server->state().tables[QStringLiteral("browsers")];
        rows.removeIf([&](const QJsonObject &r) { return r.value(QStringLiteral("id")).toInteger() == s.id; });
        rows << Record::toJson(device);
        ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
        MvTest::store().browser->putRecord(QString::number(s.id), device);
        Settings::box().put(Topic::browserWatting(s.id), s.target == 2 ? 3 : 0);
        if (s.target == 5) {
            FBrowserModel profile;
            profile.uuid = device.uuid;
            profile.headless = true;
            FBrowserModelExt::save(profile);
        }
        router->go(QStringLiteral("/browser/%1").arg(s.id));
        save(QLatin1String(s.file), std::chrono::milliseconds(900));
        if (s.target == 2) {
            // The more menu, open: "Delete" in red, its mark and its text.
            QToolButton *more = nullptr;
            for (PlatformPage *page : view->findChildren<PlatformPage *>())
                if (page->isVisible())
                    more = page->findChild<QToolButton *>(QStringLiteral("more"));
            ASSERT_TRUE(more && more->menu());
            QTest::mouseClick(more, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return more->menu()->isVisible(); }));
            ASSERT_TRUE(MvShot::save(more->menu(), QStringLiteral("platform_facebook_more"),
                                     std::chrono::milliseconds(300)));
            more->menu()->close();
        }
        if (s.target == 5) {
            // A batch screen opened over the page, with its way back to it.
            for (PlatformPage *page : view->findChildren<PlatformPage *>())
                if (page->isVisible())
                    page->tileButtons().at(6)->click();
            save(QStringLiteral("platform_tiktok_batch"), std::chrono::milliseconds(900));
        }
    }
}

TEST_F(PlatformShot, ListThenFacebookPage)
{
    for (QJsonObject &device : server->state().tables[QStringLiteral("browsers")]) {
        if (device.value(QStringLiteral("id")).toInteger() != 301)
            continue;
        device.insert(QStringLiteral("nick"), QStringLiteral("Ana Lima"));
        device.insert(QStringLiteral("label"), 7002);
        device.insert(QStringLiteral("is_online"), true);
        device.insert(QStringLiteral("market"), true);
        device.insert(QStringLiteral("home"), QStringLiteral("https://www.facebook.com/ana.lima"));
        device.insert(QStringLiteral("proxy_id"), 5);
        device.insert(QStringLiteral("proxy_delay"), 182);
    }
    openHall();
    ASSERT_TRUE(run(LabelApi::labels.list()).ok);
    ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
    router->go(QStringLiteral("/browser_info"));
    save(QStringLiteral("device_list"), std::chrono::milliseconds(900));
    router->go(QStringLiteral("/browser/301"));
    save(QStringLiteral("device_list_facebook"), std::chrono::milliseconds(900));
}

} // namespace
