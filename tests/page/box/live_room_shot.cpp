// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the live room through the application's own start-up, with and without this
// computer's address, and saves a picture of each into MV_SHOT_DIR (default: the working folder).
// Run it on a display; MV_SHOT_WAIT_MS keeps each screen shown longer (for a screenshot of the
// whole display). MV_SHOT_LANG picks the language.
#include "app_fixture.h"
#include "page/box/live_pages.h"
#include "page/box/live_preview.h"
#include "shot_support.h"

#include <QApplication>
#include <QDir>

namespace {

class LiveRoomShot : public AppTest::AppFixture
{
};

TEST_F(LiveRoomShot, Save)
{
    MvShot::applyLook();
    signIn();
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    const int wait = qEnvironmentVariableIntValue("MV_SHOT_WAIT_MS");
    for (const QString &local : {QStringLiteral("127.0.0.1"), QString()}) {
        Settings::localIp.set(local);
        Navigation::go(QStringLiteral("/live/livestream"));
        LivePreview *preview = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            auto *room = view->findChild<LiveRoomPage *>();
            preview = room ? room->getPriview() : nullptr;
            return preview && (local.isEmpty() ? !preview->page() : preview->page() != nullptr);
        }));
        MvTest::spin(std::chrono::milliseconds(1500 + wait));
        const QString name = local.isEmpty() ? QStringLiteral("live_room_empty.png") : QStringLiteral("live_room.png");
        ASSERT_TRUE(view->grab().save(dir.filePath(name)));
    }
}

} // namespace
