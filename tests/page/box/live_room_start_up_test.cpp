// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"

#include "page/box/live_pages.h"
#include "page/box/live_preview.h"
#include "page/selector/web_rtc_page.h"
#include "kit/widgets/empty_state.h"

namespace {

class LiveRoomStartUp : public AppTest::AppFixture
{
};

// After the application's own start-up the live branch shows the room's player page in the
// preview; a new size of the area builds one new page once it has settled; without this
// computer's address the area shows its empty state and no page.
TEST_F(LiveRoomStartUp, ThePreviewPlaysTheRoomAndFollowsTheAreasSize)
{
    signIn();
    Settings::localIp.set(QStringLiteral("127.0.0.1"));
    Navigation::go(QStringLiteral("/live/livestream"));
    LivePreview *preview = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto *room = view->findChild<LiveRoomPage *>();
        preview = room ? room->getPriview() : nullptr;
        return preview && preview->page();
    })) << "the room screen builds its preview page";
    EXPECT_EQ(preview->page()->address(),
              QStringLiteral("http://127.0.0.1:18999/vessa/webrtc.html?host=127.0.0.1&code=livestream"));
    EXPECT_TRUE(preview->findChild<EmptyState *>()->isHidden());
    // Let the screen's own layout settle first.
    MvTest::spin(std::chrono::milliseconds(3 * LivePreview::SettleMs));
    const QString firstKey = preview->key();
    EXPECT_TRUE(firstKey.startsWith(QStringLiteral("live_")));
    const int builds = preview->builds();

    // A drag over several sizes: the resizes arrive before the area settles, so one page follows.
    for (int width : {1300, 1250, 1200, 1150})
        view->resize(width, 760);
    ASSERT_TRUE(waitUntil([&] { return preview->key() != firstKey; }));
    EXPECT_EQ(preview->builds(), builds + 1);
    EXPECT_NE(preview->page(), nullptr);

    Settings::localIp.set(QString());
    ASSERT_TRUE(waitUntil([&] { return preview->page() == nullptr; }));
    EXPECT_FALSE(preview->findChild<EmptyState *>()->isHidden());
    EXPECT_TRUE(preview->findChildren<WebRtcPage *>().isEmpty());
}

} // namespace
