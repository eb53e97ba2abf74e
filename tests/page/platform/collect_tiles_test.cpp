// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "page/collect/collect_pages.h"
#include "page/platform/platform_page.h"
#include "page/platform/platform_page_state.h"
#include "util/store/boxes.h"

#include <QAbstractButton>
#include <QLabel>

#include <utility>

using namespace HallTest;

namespace {

class CollectPlatformTiles : public HallFixture
{
protected:
    void TearDown() override
    {
        // The devices of the hall's list and of the tiles stay out of the tests that follow.
        MvTest::store().browser->clear();
        HallFixture::TearDown();
    }
};

// The product reaches the kinds: a device page's tiles open the kinds' job screens, titled by the
// kind (the influencer search is titled "Post search" under its "Influencer search" tile).
TEST_F(CollectPlatformTiles, DevicePageTilesOpenTheJobScreens)
{
    // Every screen as the start-up registers it.
    Wiring::registerScreens(ScreenRegistry::instance());
    openHall();
    MvTest::store().browser->clear();
    struct Case
    {
        qint64 target;
        MessageText tile;
        const char *location;
        MessageText title = nullptr; // none: the tile's text
    };
    const QList<Case> cases = {{12, &S::findVkAccount, "/browser/%1/vk_user_search"},
                               {12, &S::followsCollect, "/browser/%1/vk_follows_search"},
                               {12, &S::sexUser, "/browser/%1/vk_user_detect"},
                               {12, &S::findAllPostMember, "/browser/%1/vk_comment_user"},
                               {12, &S::findSuggMember, "/browser/%1/vk_thumb_user"},
                               {12, &S::avtiveFilter, "/browser/%1/vk_user_active"},
                               {8, &S::findRedditAccount, "/browser/%1/reddit_account_search"},
                               {8, &S::postFind, "/browser/%1/reddit_post_search"},
                               {8, &S::findPostMember, "/browser/%1/reddit_comment_user"},
                               {8, &S::postFindLink, "/browser/%1/reddit_post_link"},
                               {8, &S::postCommentContent, "/browser/%1/reddit_comment_content"},
                               {8, &S::avtiveFilter, "/browser/%1/reddit_user_active"},
                               {5, &S::followsCollect, "/browser/%1/tiktok_follow_user"},
                               {5, &S::watchCollect, "/browser/%1/tiktok_watch_user"},
                               {5, &S::findCommentMember, "/browser/%1/tiktok_video_comment_user"},
                               {5, &S::findLiveMember, "/browser/%1/tiktok_live_comment_user"},
                               {5, &S::sexUser, "/browser/%1/tiktok_user_detect"},
                               {5, &S::avtiveFilter, "/browser/%1/tiktok_user_active"},
                               {5, &S::tkCountry, "/browser/%1/tiktok_user_geo"},
                               {5, &S::userPosts, "/browser/%1/tiktok_user_posts"},
                               {5, &S::keyLink, "/browser/%1/tiktok_video_link"},
                               {5, &S::videoCommentContent, "/browser/%1/tiktok_video_comment_content"},
                               {5, &S::findTiktokAccount, "/browser/%1/tiktok_account_search", &S::findPostPostContact},
                               {9, &S::sexUser, "/browser/%1/twitter_user_detect"},
                               {9, &S::findPostMember, "/browser/%1/twitter_comment_user"},
                               {9, &S::followsCollect, "/browser/%1/twitter_follow_user"},
                               {9, &S::findSocialGroup, "/browser/%1/twitter_group_user"},
                               {9, &S::findPostPostContact, "/browser/%1/twitter_last_search"},
                               {11, &S::findPostPostContact, "/browser/%1/thread_last_search"}};
    qint64 id = 950;
    for (const Case &c : cases) {
        ++id;
        SCOPED_TRACE(c.location);
        BrowserModel device;
        device.id = id;
        device.uuid = QStringLiteral("vr-%1").arg(id);
        device.target = c.target;
        device.name = QStringLiteral("Device %1").arg(id);
        Boxes::browsers().put(id, device);
        router->go(QStringLiteral("/browser/%1").arg(id));
        PlatformPage *page = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (PlatformPage *p : view->findChildren<PlatformPage *>())
                if (p->isVisible() && p->state()->deviceId() == id)
                    page = p;
            return page != nullptr;
        }));
        // The tile whose heading is the text, not one whose description holds it.
        QAbstractButton *tile = nullptr;
        for (QAbstractButton *b : page->tileButtons())
            if (b->text() == c.tile() || b->accessibleName() == c.tile())
                tile = b;
        if (!tile)
            for (QAbstractButton *b : page->tileButtons())
                for (QLabel *label : b->findChildren<QLabel *>())
                    if (label->text() == c.tile())
                        tile = b;
        ASSERT_NE(tile, nullptr);
        tile->click();
        const QString location = QString::fromLatin1(c.location).arg(id);
        ASSERT_TRUE(waitUntil([&] { return router->location() == location; })) << router->location().toStdString();
        CollectShellPage *shell = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (CollectShellPage *s : view->findChildren<CollectShellPage *>())
                if (s->isVisible())
                    shell = s;
            return shell && shell->job() && shell->job()->loaded();
        }));
        EXPECT_EQ(shell->titleLabel()->text(), (c.title ? c.title : c.tile)());
    }
}

// The account search's page is its stored device's: "Task[RPA]" and "Setting" lead under that
// record's id, whatever id the route named.
TEST_F(CollectPlatformTiles, TheAccountSearchLinksFollowItsStoredDevice)
{
    Wiring::registerScreens(ScreenRegistry::instance());
    openHall();
    constexpr qint64 routed = 990;
    BrowserModel device;
    device.id = 991;
    device.uuid = QStringLiteral("vr-991");
    device.name = QStringLiteral("Search device");
    Boxes::browsers().put(routed, device);
    for (const auto &[name, expected] : {std::pair{"collectTask", "/browser/991/browser_deze_tasks"},
                                         std::pair{"collectDeviceSettings", "/browser/991/config"}}) {
        SCOPED_TRACE(name);
        router->go(QStringLiteral("/browser/%1/instagram_account_search").arg(routed));
        CollectShellPage *shell = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (CollectShellPage *s : view->findChildren<CollectShellPage *>())
                if (s->isVisible())
                    shell = s;
            return shell && shell->job();
        }));
        auto *action = shell->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(action && action->isVisible());
        action->click();
        EXPECT_TRUE(waitUntil([&] { return router->location() == QLatin1String(expected); }))
            << router->location().toStdString();
    }
}

} // namespace
