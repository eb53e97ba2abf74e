// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "kit/web/web_engine_profile.h"
#include "kit/widgets/empty_state.h"
#include "page/box/live_pages.h"
#include "page/box/live_preview.h"
#include "page/selector/web_rtc_page.h"

#include <QDir>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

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
    // In the application's one web profile, the AI pages' (a second one would stay until the end).
    QWebEngineProfile *profile = preview->page()->view()->page()->profile();
    EXPECT_EQ(profile, WebEngineProfile::shared());
    EXPECT_FALSE(profile->isOffTheRecord());
    EXPECT_EQ(profile->persistentStoragePath(), QDir(WebSurfaces::sharedOptions().storageFolder).filePath("storage"));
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

// Leaving the live branch gives the preview's web view (and its stream) back; coming back to the
// room builds a new one on the same screen, which kept its own state meanwhile.
TEST_F(LiveRoomStartUp, LeavingTheRoomReleasesItsWebView)
{
    signIn();
    Settings::localIp.set(QStringLiteral("127.0.0.1"));
    Navigation::go(QStringLiteral("/live/livestream"));
    QPointer<LiveRoomPage> room;
    QPointer<WebRtcPage> page;
    ASSERT_TRUE(waitUntil([&] {
        room = view->findChild<LiveRoomPage *>();
        page = room && room->getPriview() ? room->getPriview()->page() : nullptr;
        return page != nullptr;
    }));
    room->setKind(QStringLiteral("rtmp"));

    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); })) << "the web view is deleted once its page is left";
    ASSERT_FALSE(room.isNull()) << "the room's screen stays in its branch";
    EXPECT_TRUE(room->findChildren<WebRtcPage *>().isEmpty());
    // Hidden, the preview builds nothing, however long it waits.
    MvTest::spin(std::chrono::milliseconds(3 * LivePreview::SettleMs));
    EXPECT_EQ(room->getPriview()->page(), nullptr);

    Navigation::go(QStringLiteral("/live/livestream"));
    ASSERT_TRUE(waitUntil([&] { return room && room->getPriview()->page() != nullptr; }))
        << "coming back builds the preview again";
    EXPECT_EQ(room->kind(), QStringLiteral("rtmp"));
    EXPECT_EQ(room->getPriview()->page()->address(),
              QStringLiteral("http://127.0.0.1:18999/vessa/webrtc.html?host=127.0.0.1&code=livestream"));
}

} // namespace
