// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "language_switch.h"
#include "kit/widgets/empty_state.h"
#include "kit/widgets/side_menu_shell.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "page/hub/hub_cards.h"
#include "page/hub/hub_pages.h"
#include "page/routes/page_route.h"
#include "page/routes/placeholder_page.h"
#include "page/routes/route_tree.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace HallTest;

namespace {

class HubPages : public HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The application's own screens: a card reaches the real screen where one is built.
        Wiring::registerScreens(ScreenRegistry::instance());
        openHall();
    }

    HubPage *showHub(const QString &platform)
    {
        router->go(QStringLiteral("/betch/") + platform);
        return visibleHub();
    }
    HubPage *visibleHub() { return shown<HubPage>(); }
    SideMenuShell *rail()
    {
        for (SideMenuShell *s : view->findChildren<SideMenuShell *>())
            if (s->isVisible() && s->titleText() == S::robots())
                return s;
        return nullptr;
    }
    void putDevice(qint64 id, qint64 target)
    {
        BrowserModel device;
        device.id = id;
        device.uuid = QStringLiteral("hub-%1").arg(id);
        device.target = target;
        device.name = QStringLiteral("device %1").arg(id);
        MvTest::store().browser->putRecord(QString::number(id), device);
    }
};

TEST_F(HubPages, EveryCardOfEveryHubNavigates)
{
    QStringList placeholders;
    int cards = 0;
    for (const HubCards::Hub &hub : HubCards::hubs()) {
        const QString platform = QString::fromLatin1(hub.platform);
        const QString home = QStringLiteral("/betch/") + platform;
        for (HubPage::Segment segment : {HubPage::Batch, HubPage::Fetch, HubPage::Filter}) {
            SCOPED_TRACE(std::string(hub.screen) + " segment " + std::to_string(int(segment)));
            HubPage *page = showHub(platform);
            ASSERT_NE(page, nullptr);
            page->choose(segment);
            HubCardPage *cardPage = page->cardPage();
            const char *menu = segment == HubPage::Batch ? hub.batch : segment == HubPage::Fetch ? hub.fetch : hub.filter;
            if (!menu) {
                EXPECT_EQ(cardPage, nullptr);
                EXPECT_NE(qobject_cast<EmptyState *>(page->body()), nullptr);
                continue;
            }
            ASSERT_NE(cardPage, nullptr);
            EXPECT_EQ(QString::fromLatin1(cardPage->menu().screen), QString::fromLatin1(menu));
            const QList<PlatformTile> &table = *cardPage->menu().cards;
            ASSERT_EQ(cardPage->cardButtons().size(), table.size());
            for (int i = 0; i < table.size(); ++i) {
                const TileTap tap = table.at(i).tap;
                SCOPED_TRACE("card " + std::to_string(i + 1) + " " + table.at(i).title);
                ++cards;
                page = showHub(platform);
                ASSERT_NE(page, nullptr);
                // Back on the hub, the segment chosen before is still shown.
                ASSERT_EQ(page->segment(), segment);
                cardPage = page->cardPage();
                cardPage->cardButtons().at(i)->click();
                const QString target = QString::fromLatin1(tap.target);
                switch (tap.kind) {
                case TileTap::Go:
                case TileTap::Push: {
                    ASSERT_TRUE(waitUntil([&] { return router->location() == target; })) << router->location().toStdString();
                    // A screen of the area: the rail stays beside it.
                    EXPECT_NE(rail(), nullptr);
                    const RouteNode *route = router->current().route();
                    ASSERT_NE(route, nullptr);
                    if (!ScreenRegistry::instance().contains(route->screen))
                        placeholders << route->screen;
                    break;
                }
                case TileTap::Open: {
                    // The batch screen covers the hub until its way back is taken.
                    QWidget *cover = nullptr;
                    ASSERT_TRUE(waitUntil([&] {
                        for (QWidget *w : view->findChildren<QWidget *>(QStringLiteral("pageRoute")))
                            if (w->isVisible())
                                cover = w;
                        return cover != nullptr;
                    }));
                    EXPECT_EQ(router->location(), home);
                    if (!ScreenRegistry::instance().contains(target))
                        placeholders << target;
                    QToolButton *back = cover->findChild<QToolButton *>(QStringLiteral("pageRouteBack"));
                    ASSERT_NE(back, nullptr);
                    back->click();
                    ASSERT_TRUE(waitUntil([&] { return !cover || !cover->isVisible(); }));
                    break;
                }
                case TileTap::NoFunction:
                    EXPECT_TRUE(waitUntil([&] { return toastText() == S::funMain(); }));
                    EXPECT_EQ(router->location(), home);
                    break;
                case TileTap::Article:
                    ADD_FAILURE() << "no hub card opens an article";
                    break;
                }
            }
        }
    }
    EXPECT_EQ(cards, 177);
    // Every card reaches a screen that is built.
    placeholders.removeDuplicates();
    EXPECT_TRUE(placeholders.isEmpty()) << placeholders.join(QLatin1Char(' ')).toStdString();
    // No two cards of one page lead to one place.
    for (const HubCards::Menu &menu : HubCards::menus()) {
        QSet<QString> targets;
        for (const PlatformTile &card : *menu.cards)
            targets.insert(QString::fromLatin1(card.tap.target ? card.tap.target : "") + QLatin1Char('|')
                           + QString::fromLatin1(card.tap.command ? card.tap.command : ""));
        EXPECT_EQ(targets.size(), menu.cards->size()) << menu.screen;
    }
}

TEST_F(HubPages, TheCountIsTakenOnceForThePlatformsCodes)
{
    // The device lists the hall asked for at its opening land first.
    ASSERT_TRUE(settleRequests());
    putDevice(1, 1);  // WhatsApp
    putDevice(2, 14); // WhatsApp Business
    putDevice(3, 7);  // YouTube
    Settings::browserIds.set({1, 2, 3, 99}); // 99 has no record
    struct Case
    {
        const char *platform;
        HubPage::Segment segment;
        int count;
    };
    const Case cases[] = {
        {"whatsapp", HubPage::Batch, 2}, {"whatsapp", HubPage::Fetch, 2}, {"youtube", HubPage::Batch, 1},
        {"youtube", HubPage::Fetch, 1},  {"facebook", HubPage::Filter, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(int(c.segment)));
        HubPage *page = showHub(QString::fromLatin1(c.platform));
        ASSERT_NE(page, nullptr);
        page->choose(c.segment);
        HubCardPage *cards = page->cardPage();
        ASSERT_NE(cards, nullptr);
        EXPECT_EQ(cards->countLabel()->text(), QStringLiteral("0")); // until the count is taken
        ASSERT_TRUE(waitUntil([&] { return cards->countLabel()->text() == QString::number(c.count); }));
    }

    // A device added while the page is open shows only in a page made anew.
    HubPage *page = showHub(QStringLiteral("youtube"));
    page->choose(HubPage::Batch);
    QPointer<HubCardPage> cards = page->cardPage();
    ASSERT_TRUE(waitUntil([&] { return cards->deviceCount() == 1; }));
    putDevice(4, 7);
    Settings::browserIds.set({1, 2, 3, 4});
    QTest::qWait(400);
    EXPECT_EQ(cards->countLabel()->text(), QStringLiteral("1"));
    page->choose(HubPage::Fetch);
    page->choose(HubPage::Batch);
    EXPECT_TRUE(cards.isNull());
    ASSERT_TRUE(waitUntil([&] { return page->cardPage()->countLabel()->text() == QStringLiteral("2"); }));
}

TEST_F(HubPages, TheRailMarksThePlatformTheRouterWrote)
{
    router->go(QStringLiteral("/betch/facebook"));
    HubPage *page = visibleHub();
    ASSERT_NE(page, nullptr);
    SideMenuShell *shell = rail();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->rows().size(), 12);
    EXPECT_EQ(shell->selected(), QStringLiteral("facebook"));
    EXPECT_EQ(page->segment(), HubPage::Batch);
    // The marked row on the rail's own tint, the others on white.
    settle();
    const auto ground = [shell](int row) { return shell->rows().at(row)->grab().toImage().pixelColor(2, 2); };
    EXPECT_EQ(ground(0), QColor(0xEB, 0xEE, 0xF1));
    EXPECT_EQ(ground(1), QColor(Qt::white));

    // A rail row goes to its hub; a hub left this way starts again on "Batch control".
    page->choose(HubPage::Filter);
    shell->open(1);
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/betch/instagram"); }));
    EXPECT_EQ(Settings::betchTabSel.get(), QStringLiteral("instagram"));
    shell = rail();
    shell->open(0);
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/betch/facebook"); }));
    page = visibleHub();
    EXPECT_EQ(page->segment(), HubPage::Batch);

    // The Douyin hub has no row: none is marked; its other segments hold the placeholder.
    page = showHub(QStringLiteral("douyin"));
    EXPECT_EQ(Settings::betchTabSel.get(), QStringLiteral("douyin"));
    page->choose(HubPage::Fetch);
    EXPECT_NE(qobject_cast<EmptyState *>(page->body()), nullptr);
    page->choose(HubPage::Filter);
    EXPECT_NE(qobject_cast<EmptyState *>(page->body()), nullptr);

    // A Pinterest batch-job list keeps the Pinterest row marked.
    page = showHub(QStringLiteral("pinterest"));
    page->cardPage()->cardButtons().at(0)->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/timerTask/DEZE_PINTEREST_FOLLOW"); }));
    EXPECT_EQ(Settings::betchTabSel.get(), QStringLiteral("pinterest"));

    // The Facebook store lies outside the area.
    page = showHub(QStringLiteral("facebook"));
    ASSERT_NE(page->actionButton(), nullptr);
    EXPECT_EQ(page->actionButton()->objectName(), QStringLiteral("store"));
    page->actionButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/store/fb_create"); }));
    EXPECT_EQ(showHub(QStringLiteral("instagram"))->actionButton(), nullptr);

    // The Douyin hub, which has no rail row, opens from the TikTok hub's title bar.
    page = showHub(QStringLiteral("tiktok"));
    ASSERT_NE(page->actionButton(), nullptr);
    EXPECT_EQ(page->actionButton()->text(), QStringLiteral("Douyin"));
    {
        // The entry's text is the catalogue's, in the interface language.
        S::load(S::localeForLang(QStringLiteral("zh")));
        const auto restore = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
        EXPECT_EQ(showHub(QStringLiteral("tiktok"))->actionButton()->text(), QStringLiteral("抖音"));
    }
    page = showHub(QStringLiteral("tiktok"));
    page->actionButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QStringLiteral("/betch/douyin"); }));
    EXPECT_EQ(Settings::betchTabSel.get(), QStringLiteral("douyin"));
}

TEST_F(HubPages, CardTextsFollowTheirKeys)
{
    HubPage *page = showHub(QStringLiteral("browser"));
    page->choose(HubPage::Fetch);
    const QList<QAbstractButton *> &cards = page->cardPage()->cardButtons();
    ASSERT_EQ(cards.size(), 6);
    // The phone variant's title carries "[Phone]" right before the message, in every language.
    EXPECT_EQ(cards.at(5)->accessibleName(), QStringLiteral("[Phone]") + S::shopeeStoreFind());
    EXPECT_EQ(cards.at(4)->accessibleName(), S::shopeeStoreFind());
    page = showHub(QStringLiteral("whatsapp"));
    page->choose(HubPage::Fetch);
    EXPECT_EQ(page->cardPage()->cardButtons().at(0)->accessibleName(), QStringLiteral("Registration Query "));
}

// The hubs and their card pages follow a language switch while they are open: each shows the
// texts that one opened in that language shows.
TEST_F(HubPages, HubsFollowALanguageSwitch)
{
    putDevice(301, 2);
    std::vector<std::function<QWidget *()>> screens;
    for (const HubCards::Hub &hub : HubCards::hubs())
        screens.emplace_back([&hub] { return new HubPage(hub); });
    for (const HubCards::Menu &menu : HubCards::menus())
        screens.emplace_back([&menu] { return new HubCardPage(menu); });
    MvTest::expectEachFollowsALanguageSwitch(screens);
}

} // namespace
