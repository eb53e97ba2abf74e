// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "app_fixture.h"
#include "page/android/android_info_page.h"
#include "page/box/remote_android.h"
#include "page/box/screen_view.h"

#include <QLabel>

namespace {

class AndroidStartUp : public AppTest::AppFixture
{
};

// After the application's own start-up, a phone's dashboard holds the live screen of the phone's
// container, built for that phone: a container phone gets the picture, a plain phone the notice.
TEST_F(AndroidStartUp, TheDashboardHoldsTheRemoteScreenOfItsPhone)
{
    signIn();
    MvTest::waitTask(AndroidSync::syncAllAndroidDevice(0));
    ASSERT_TRUE(AndroidSync::phone(403));

    Navigation::go(QStringLiteral("/android/403"));
    RemoteAndroid *remote = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<AndroidInfoPage *>();
        remote = page ? page->findChild<RemoteAndroid *>() : nullptr;
        return remote != nullptr;
    })) << "the dashboard builds the registered remote screen";
    EXPECT_TRUE(remote->online());
    EXPECT_TRUE(remote->view());
    // The phone's label shows by its name once the company's labels are in.
    QLabel *chip = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<AndroidInfoPage *>();
        chip = page ? page->findChild<QLabel *>(QStringLiteral("AndroidLabel")) : nullptr;
        return chip != nullptr;
    }));
    EXPECT_EQ(chip->text(), QStringLiteral("Warm leads"));

    Navigation::go(QStringLiteral("/android/401"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<AndroidInfoPage *>();
        remote = page && page->phoneId() == 401 ? page->findChild<RemoteAndroid *>() : nullptr;
        return remote != nullptr;
    }));
    EXPECT_FALSE(remote->online());
    EXPECT_FALSE(remote->view());
    EXPECT_TRUE(remote->findChild<QLabel *>(QStringLiteral("ScreenOff")));
}

} // namespace
