// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hall_fixture.h"

#include "generated/l10n.h"
#include "main/wiring.h"
#include "model/browser_model.h"
#include "page/platform/platform_page.h"
#include "page/platform/platform_page_state.h"
#include "page/task/collect/collect_pages.h"
#include "util/store/boxes.h"

#include <QAbstractButton>
#include <QLabel>

using namespace HallTest;

namespace {

class VkRedditCollectTiles : public HallFixture
{
protected:
    void TearDown() override
    {
        // The devices of the hall's list and of the tiles stay out of the tests that follow.
        MvTest::store().browser->clear();
        HallFixture::TearDown();
    }
};

// The product reaches the kinds: a VK and a Reddit device page's tiles open the kinds' job screens.
TEST_F(VkRedditCollectTiles, DevicePageTilesOpenTheJobScreens)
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
    };
    const QList<Case> cases = {{12, &S::findVkAccount, "/browser/%1/vk_user_search"},
                               {12, &S::followsCollect, "/browser/%1/vk_follows_search"},
                               {12, &S::sexUser, "/browser/%1/vk_user_detect"},
                               {8, &S::findRedditAccount, "/browser/%1/reddit_account_search"},
                               {8, &S::postFind, "/browser/%1/reddit_post_search"}};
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
        QAbstractButton *tile = nullptr;
        for (QAbstractButton *b : page->tileButtons())
            if (b->text().contains(c.tile()) || b->accessibleName().contains(c.tile()))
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
        EXPECT_EQ(shell->titleLabel()->text(), c.tile());
    }
}

} // namespace
