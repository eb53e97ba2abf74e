// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "language_switch.h"
#include "kit/theme/theme.h"
#include "kit/widgets/platform_widgets.h"
#include "model/label_model.h"
#include "model/manager_model.h"
#include "page/browser/browser_remote.h"
#include "page/browser/browser_screens.h"
#include "page/browser/browser_setting.h"
#include "page/platform/browser_ext_views.h"
#include "page/platform/platform_page.h"
#include "page/platform/platform_page_state.h"
#include "page/routes/device_records.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "util/config/deployment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace HallTest;
using namespace std::chrono_literals;

namespace {

// The target code each page is chosen for, and what the pages are known to hold.
struct PageCase
{
    const char *screen;
    qint64 target;
    int tiles;
    int batch;
    int collection;
    int filter;
};

const QList<PageCase> &pages()
{
    static const QList<PageCase> cases = {
        {"BrowserWhastAppPage", 1, 9, 4, 2, 1},  {"BrowserWhastAppPage", 14, 9, 4, 2, 1},
        {"BrowserFacebookPage", 2, 44, 28, 12, 4}, {"BrowserInstagramPage", 3, 22, 12, 7, 3},
        {"BrowserLinkedInPage", 4, 6, 3, 3, 0},  {"BrowserTiktokPage", 5, 25, 14, 8, 3},
        {"BrowserGooglePage", 6, 11, 4, 6, 1},   {"BrowserYoutubePage", 7, 15, 10, 5, 0},
        {"BrowserRedditPage", 8, 15, 9, 5, 1},   {"BrowserTwitterPage", 9, 14, 8, 4, 2},
        {"BrowserThreadsPage", 11, 6, 3, 1, 2},  {"BrowserVkPage", 12, 13, 7, 4, 2},
        {"BrowserPinterestPage", 15, 8, 5, 3, 0}, {"BrowserZaloPage", 16, 9, 4, 4, 1},
        {"BrowserAmazonPage", 17, 9, 4, 4, 1},
    };
    return cases;
}

class PlatformTiles : public HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        registerPlatformScreens(ScreenRegistry::instance());
        openHall();
        MvTest::store().browser->clear();
    }

    PlatformPage *showDevice(qint64 id)
    {
        router->go(QStringLiteral("/browser/%1").arg(id));
        PlatformPage *found = nullptr;
        waitUntil([&] {
            for (PlatformPage *p : view->findChildren<PlatformPage *>())
                if (p->isVisible() && p->state()->deviceId() == id)
                    found = p;
            return found != nullptr;
        });
        return found;
    }

    static PlaceholderPage *placeholderIn(QWidget *screen) { return qobject_cast<PlaceholderPage *>(screen); }
    static QString details(QWidget *screen)
    {
        QStringList texts;
        for (QLabel *label : screen->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('\n'));
    }
};

TEST_F(PlatformTiles, EveryTileOfEveryPageDoesWhatItsRowSays)
{
    qint64 id = 900;
    for (const PageCase &c : pages()) {
        ++id;
        SCOPED_TRACE(std::string(c.screen) + " target " + std::to_string(c.target));
        BrowserModel device;
        device.id = id;
        device.uuid = QStringLiteral("p-%1").arg(id);
        device.target = c.target;
        device.name = QString::fromLatin1(c.screen);
        device.taskRun = false;
        MvTest::store().browser->putRecord(QString::number(id), device);
        ASSERT_EQ(DeviceRecords::browserPage(c.target), QString::fromLatin1(c.screen));

        PlatformPage *page = showDevice(id);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->spec().screen, QString::fromLatin1(c.screen));
        const QList<PlatformTile> &tiles = *page->spec().tiles;
        ASSERT_EQ(page->tileButtons().size(), c.tiles);
        int batch = 0, collection = 0, filter = 0;
        for (const PlatformTile &t : tiles) {
            batch += t.chip == PlatformTile::Batch;
            collection += t.chip == PlatformTile::Collection;
            filter += t.chip == PlatformTile::Filter;
        }
        EXPECT_EQ(batch, c.batch);
        EXPECT_EQ(collection, c.collection);
        EXPECT_EQ(filter, c.filter);

        for (int i = 0; i < tiles.size(); ++i) {
            const TileTap tap = tiles.at(i).tap;
            SCOPED_TRACE("tile " + std::to_string(i + 1) + " " + tiles.at(i).title);
            // A device list the hall asked for at its opening may land meanwhile and replace the box.
            if (!MvTest::store().browser->contains(QString::number(id)))
                MvTest::store().browser->putRecord(QString::number(id), device);
            page = showDevice(id);
            ASSERT_NE(page, nullptr);
            page->tileButtons().at(i)->click();
            switch (tap.kind) {
            case TileTap::Go:
            case TileTap::Push: {
                const QString expected = tap.kind == TileTap::Go ? QString::fromLatin1(tap.target).arg(id)
                                                                 : QString::fromLatin1(tap.target);
                EXPECT_TRUE(waitUntil([&] { return router->location() == expected; })) << router->location().toStdString();
                if (tap.kind == TileTap::Go && QByteArray(tap.target).startsWith("/browser/%1/")) {
                    // A screen below the device's page leads back to it.
                    QToolButton *back = nullptr;
                    for (QToolButton *b : view->findChildren<QToolButton *>(QStringLiteral("routeBack")))
                        if (b->isVisible())
                            back = b;
                    ASSERT_NE(back, nullptr);
                    back->click();
                    EXPECT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/browser/%1").arg(id); }));
                }
                break;
            }
            case TileTap::Open: {
                QWidget *opened = nullptr;
                ASSERT_TRUE(waitUntil([&] { return (opened = page->openedScreen()) != nullptr; }));
                ASSERT_NE(placeholderIn(opened), nullptr);
                EXPECT_EQ(placeholderIn(opened)->screen(), QString::fromLatin1(tap.target));
                const QString text = details(opened);
                EXPECT_TRUE(text.contains(QStringLiteral("cmd = ") + QString::fromLatin1(tap.command)))
                    << text.toStdString();
                if (tap.platform) {
                    EXPECT_TRUE(text.contains(QStringLiteral("target = %1").arg(tap.platform)));
                }
                if (tap.link) {
                    EXPECT_TRUE(text.contains(QStringLiteral("link = ") + QString::fromLatin1(tap.link)));
                }
                // The device chosen again in its list shows its page again.
                router->go(QStringLiteral("/browser/%1").arg(id));
                EXPECT_TRUE(waitUntil([&] { return page->openedScreen() == nullptr; }));
                break;
            }
            case TileTap::NoFunction:
                EXPECT_TRUE(waitUntil([&] { return toastText() == S::funTest(); }));
                EXPECT_EQ(router->location(), QStringLiteral("/browser/%1").arg(id));
                break;
            case TileTap::Article:
                ASSERT_FALSE(links->opened.isEmpty());
                EXPECT_EQ(links->opened.last(), Deployment::current().webHost + QString::fromLatin1(tap.target));
                break;
            }
        }
    }
}

TEST_F(PlatformTiles, HeaderButtonsAndMenuGoUnderTheDevice)
{
    struct Case
    {
        qint64 target;
        const char *key; // a header action, or a menu value
        const char *location;
    };
    const QList<Case> cases = {
        {2, "facebookGroup2", "/browser/42/facebook_group"},
        {2, "facebookGroupChat", "/browser/42/facebook_group_chat"},
        {2, "facebookFriend", "/browser/42/facebook_friends"},
        {2, "Marketplace", "/browser/42/facebook_marketplace"},
        {2, "posts", "/browser/42/facebook_post"},
        {2, "homepage", "/browser/42/facebook_page"},
        {1, "addressBook", "/browser/42/contacts"},
        {14, "importContact", "/browser/42/contact/import"},
        {8, "task", "/browser/42/browser_deze_tasks"},
        {8, "setting", "/browser/42/config"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " of target " + std::to_string(c.target));
        BrowserModel device;
        device.id = 42;
        device.uuid = QStringLiteral("p-42");
        device.target = c.target;
        device.name = QStringLiteral("Device 42");
        device.market = true;
        MvTest::store().browser->putRecord(QStringLiteral("42"), device);
        router->go(QStringLiteral("/browser_info"));
        PlatformPage *page = showDevice(42);
        ASSERT_NE(page, nullptr);
        if (QAbstractButton *button = page->action(QString::fromLatin1(c.key))) {
            button->click();
        } else {
            bool found = false;
            for (QAction *a : page->menuActions())
                if (a->data().toString() == QLatin1String(c.key)) {
                    a->trigger();
                    found = true;
                }
            ASSERT_TRUE(found);
        }
        EXPECT_TRUE(waitUntil([&] { return router->location() == QString::fromLatin1(c.location); }))
            << router->location().toStdString();
    }
}

// A batch screen opened over the page keeps its way back to the page in the language chosen
// meanwhile, and the page beneath it is drawn in that language too.
TEST_F(PlatformTiles, AScreenOpenedOverThePageFollowsTheLanguage)
{
    // The back-end holds the device too, so a list synchronisation meanwhile keeps it.
    server->state().tables[QStringLiteral("browsers")]
        << QJsonObject{{QStringLiteral("id"), 4301},      {QStringLiteral("uid"), 1001},
                       {QStringLiteral("uuid"), "p-4301"}, {QStringLiteral("target"), 5},
                       {QStringLiteral("name"), "TikTok"}};
    ASSERT_TRUE(MvTest::waitTask(Sync::syncAllBrowserDevice(0)).ok);
    PlatformPage *page = showDevice(4301);
    ASSERT_NE(page, nullptr);
    page->tileButtons().at(6)->click(); // a batch screen opened over the page
    QWidget *opened = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (opened = page->openedScreen()) != nullptr; }));
    QToolButton *back = opened->parentWidget()->findChild<QToolButton *>(QStringLiteral("Link"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), QStringLiteral("‹ ") + S::back());

    const QString english = S::back();
    S::load(S::localeForLang(QStringLiteral("zh")));
    ASSERT_NE(S::back(), english);
    EXPECT_EQ(back->text(), QStringLiteral("‹ ") + S::back());
    EXPECT_EQ(page->openedScreen(), opened) << "the opened screen stays over the page";
    EXPECT_TRUE(waitUntil([&] {
        const QAbstractButton *setting = page->action(QStringLiteral("setting"));
        return setting && setting->text() == S::setting();
    }));
    back->click();
    EXPECT_TRUE(waitUntil([&] { return page->openedScreen() == nullptr; }));
    S::load(S::localeForLang(QStringLiteral("en")));
}

// Facebook's Setting opens the form at its location under the page's, the page beneath it, and,
// once it is closed, reads the device's proxy again, so a proxy chosen there shows at once.
// A language switch shows the page in the new language where it was: the tiles stay scrolled as
// they were.
TEST_F(PlatformTiles, ALanguageSwitchKeepsTheTilesScrolled)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    server->state().tables[QStringLiteral("browsers")]
        << QJsonObject{{QStringLiteral("id"), 4302},      {QStringLiteral("uid"), 1001},
                       {QStringLiteral("uuid"), "p-4302"}, {QStringLiteral("target"), 2},
                       {QStringLiteral("name"), "Facebook"}};
    ASSERT_TRUE(MvTest::waitTask(Sync::syncAllBrowserDevice(0)).ok);
    view->resize(1400, 500);
    PlatformPage *page = showDevice(4302);
    ASSERT_NE(page, nullptr);
    const auto tileScroll = [&]() -> QScrollBar * {
        const QList<QAbstractButton *> tiles = page->tileButtons();
        if (tiles.isEmpty())
            return nullptr;
        for (QWidget *w = tiles.first()->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w))
                return area->verticalScrollBar();
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return tileScroll() && tileScroll()->maximum() > 100; }));
    tileScroll()->setValue(100);

    MvTest::afterEachSwitch([&] {
        ASSERT_TRUE(waitUntil([&] {
            const QAbstractButton *setting = page->action(QStringLiteral("setting"));
            return setting && setting->text() == S::setting();
        }));
        ASSERT_TRUE(waitUntil([&] { return tileScroll() && tileScroll()->maximum() > 100; }));
        EXPECT_TRUE(waitUntil([&] { return tileScroll()->value() == 100; })) << tileScroll()->value();
    });
}

TEST_F(PlatformTiles, FacebookReadsTheProxyAgainWhenTheFormCloses)
{
    registerBrowserScreens(ScreenRegistry::instance()); // the form at its location
    auto &proxies = server->state().tables[QStringLiteral("proxies")];
    proxies.clear();
    for (const qint64 id : {71, 72})
        proxies << QJsonObject{{QStringLiteral("id"), id},
                               {QStringLiteral("uid"), 1001},
                               {QStringLiteral("name"), QStringLiteral("proxy-%1").arg(id)},
                               {QStringLiteral("ptype"), 0},
                               {QStringLiteral("content"), QStringLiteral("{}")}};
    // The back-end holds the device too, so a list synchronisation meanwhile keeps it.
    QJsonObject row{{QStringLiteral("id"), 4201},      {QStringLiteral("uid"), 1001},
                    {QStringLiteral("uuid"), "p-4201"}, {QStringLiteral("target"), 2},
                    {QStringLiteral("name"), "Device"}, {QStringLiteral("proxy_id"), 71}};
    server->state().tables[QStringLiteral("browsers")] << row;
    ASSERT_TRUE(MvTest::waitTask(Sync::syncAllBrowserDevice(0)).ok);
    router->go(QStringLiteral("/browser_info"));
    PlatformPage *page = showDevice(4201);
    ASSERT_NE(page, nullptr);
    const auto proxyText = [&] { return page->proxyLabel() ? page->proxyLabel()->toolTip() : QString(); };
    ASSERT_TRUE(waitUntil([&] { return proxyText() == QStringLiteral("71-proxy-71"); })) << qPrintable(proxyText());

    const QPointer<PlatformPage> kept(page);
    page->action(QStringLiteral("setting"))->click();
    BrowserSetting *form = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        form = view->findChild<BrowserSetting *>();
        return form && form->isVisible();
    }));
    EXPECT_EQ(router->location(), QStringLiteral("/browser/4201/config"));
    ASSERT_FALSE(kept.isNull()) << "the page stays beneath";
    // What the form's Save stores.
    for (QJsonObject &r : server->state().tables[QStringLiteral("browsers")])
        if (r.value(QStringLiteral("id")).toInteger() == 4201)
            r.insert(QStringLiteral("proxy_id"), 72);
    ASSERT_TRUE(MvTest::waitTask(Sync::syncAllBrowserDevice(0)).ok);
    MvTest::spin(50ms);
    EXPECT_EQ(proxyText(), QStringLiteral("71-proxy-71")) << "not before the form closes";
    auto *back = view->findChild<QToolButton *>(QStringLiteral("routeBack"));
    ASSERT_NE(back, nullptr);
    back->click();
    EXPECT_TRUE(waitUntil([&] { return proxyText() == QStringLiteral("72-proxy-72"); })) << qPrintable(proxyText());
    EXPECT_EQ(router->location(), QStringLiteral("/browser/4201"));
}

// The second line names the device's stored label, whose chip opens the settings; the live view
// of the device sits where the page shows it.
TEST_F(PlatformTiles, LabelChipAndLiveView)
{
    LabelModel label;
    label.id = 7;
    label.name = QStringLiteral("Warm leads");
    MvTest::store().label->putRecord(QStringLiteral("7"), label);
    struct Case
    {
        qint64 label;
        bool chip;
    };
    for (const Case c : {Case{7, true}, Case{0, false}, Case{8, false}}) {
        SCOPED_TRACE(c.label);
        BrowserModel device;
        device.id = 42;
        device.uuid = QStringLiteral("p-42");
        device.target = 2;
        device.name = QStringLiteral("Device 42");
        device.label = c.label;
        MvTest::store().browser->putRecord(QStringLiteral("42"), device);
        router->go(QStringLiteral("/browser_info"));
        PlatformPage *page = showDevice(42);
        ASSERT_NE(page, nullptr);
        EXPECT_NE(page->findChild<BrowserRemote *>(), nullptr);
        EXPECT_EQ(page->findChildren<PlaceholderPage *>().size(), 0);
        auto *chip = page->findChild<PlatformWidgets::Chip *>(QStringLiteral("label"));
        ASSERT_EQ(chip != nullptr, c.chip);
        if (!chip)
            continue;
        EXPECT_EQ(chip->text(), QStringLiteral("Warm leads"));
        EXPECT_EQ(chip->toolTip(), S::label());
        QTest::mouseClick(chip, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/browser/42/config"); }))
            << router->location().toStdString();
    }
}

// A few rows checked against the page descriptions, not against the tables themselves.
TEST_F(PlatformTiles, KnownRowsOfTheTables)
{
    auto tile = [](const char *screen, int number) {
        return PlatformPages::byScreen(QString::fromLatin1(screen))->tiles->at(number - 1).tap;
    };
    EXPECT_STREQ(tile("BrowserFacebookPage", 3).target, "/browser/%1/facebook_group_member");
    EXPECT_STREQ(tile("BrowserFacebookPage", 33).target, "/browser/%1/facebook_user_id_url");
    EXPECT_STREQ(tile("BrowserFacebookPage", 16).target, "/robot/facebook");
    EXPECT_STREQ(tile("BrowserFacebookPage", 19).target, "BrowserBetchHostSimpleSplitPage");
    EXPECT_STREQ(tile("BrowserFacebookPage", 38).target, "BrowserBetchAddFriendPage");
    EXPECT_STREQ(tile("BrowserFacebookPage", 38).command, "DEZE_FACEBOOK_ADD_FRIENDS");
    EXPECT_EQ(tile("BrowserFacebookPage", 4).platform, 2);
    EXPECT_STREQ(tile("BrowserLinkedInPage", 6).command, "DEZE_LINKEDIN_THUMB");
    EXPECT_STREQ(tile("BrowserGooglePage", 9).target, "/global_search");
    EXPECT_EQ(tile("BrowserGooglePage", 9).kind, TileTap::Push);
    EXPECT_EQ(tile("BrowserThreadsPage", 3).kind, TileTap::NoFunction);
    EXPECT_EQ(tile("BrowserTwitterPage", 14).kind, TileTap::NoFunction);
    EXPECT_STREQ(tile("BrowserWhastAppPage", 7).target, "/betch/browser/whatsapp_group_invalid");
    EXPECT_STREQ(tile("BrowserTiktokPage", 11).command, "DEZE_TIKTOK_SYNC_LIVE_COMMENT");
    EXPECT_STREQ(tile("BrowserVkPage", 10).target, "/robot/vk");
    EXPECT_STREQ(tile("BrowserYoutubePage", 12).target, "/browser/%1/youtube_user_link");
    EXPECT_STREQ(tile("BrowserAmazonPage", 9).command, "DEZE_SHOPEE_MESSAGE");
}

// The small views of a device: the WhatsApp marks by platform, the hosting computer's mark by its
// state, and the label chips, whose tooltip follows a language switch; nothing where the device has
// nothing to show.
TEST_F(PlatformTiles, SmallDeviceViews)
{
    QWidget parent;
    BrowserModel device;
    device.id = 43;
    device.target = 1;
    EXPECT_NE(BrowserExt::getWsIcon(device, &parent), nullptr);
    EXPECT_EQ(BrowserExt::getWsBusIcon(device, &parent), nullptr);
    device.target = 14;
    EXPECT_EQ(BrowserExt::getWsIcon(device, &parent)->toolTip(), QStringLiteral("WhatsApp Business"));
    EXPECT_EQ(BrowserExt::getWsBusIcon(device, &parent)->size(), QSize(16, 16));

    EXPECT_EQ(BrowserExt::getManagerStatue(device, &parent), nullptr);
    ManagerModel office;
    office.id = 901;
    office.host = QStringLiteral("Office-PC");
    MvTest::store().manager->putRecord(QStringLiteral("901"), office);
    device.managerId = 901;
    QWidget *host = BrowserExt::getManagerStatue(device, &parent);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->toolTip(), QStringLiteral("Office-PC"));
    device.managerId = 902;
    EXPECT_EQ(BrowserExt::getManagerStatue(device, &parent), nullptr);

    LabelModel label;
    label.id = 9;
    label.name = QStringLiteral("VIP");
    MvTest::store().label->putRecord(QStringLiteral("9"), label);
    device.label = 9;
    // Under the application's style sheet, which sizes the chips' texts.
    qApp->setStyleSheet(Theme::styleSheet());
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    auto *small = qobject_cast<PlatformWidgets::Chip *>(BrowserExt::labelItem(device, &parent, true));
    auto *large = qobject_cast<PlatformWidgets::Chip *>(BrowserExt::labelItem(device, &parent, false));
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(small->text(), QStringLiteral("VIP"));
    small->ensurePolished();
    large->ensurePolished();
    EXPECT_LT(small->font().pointSize(), large->font().pointSize());
    // Its tooltip follows a language switch while it is shown.
    EXPECT_EQ(small->toolTip(), S::label());
    const QString english = S::label();
    S::load(S::localeForLang(QStringLiteral("zh")));
    const auto back = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    ASSERT_NE(S::label(), english);
    EXPECT_EQ(small->toolTip(), S::label());
    EXPECT_EQ(large->toolTip(), S::label());
    device.label = 10;
    EXPECT_EQ(BrowserExt::labelItem(device, &parent, true), nullptr);
}

} // namespace
