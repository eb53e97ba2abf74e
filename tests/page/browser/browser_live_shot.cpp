// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: launches a headless demo profile on the helper stand-in, shows its live view and
// saves a picture of it into the folder in MV_SHOT_DIR (default: the working folder).
#include "kit/theme/theme.h"
#include "launcher_fixture.h"
#include "page/browser/browser_remote.h"
#include "service/launcher/browser_device_sync.h"
#include "shot_support.h"

#include <QApplication>
#include <QDir>

using namespace LauncherTest;

namespace {

class BrowserLiveShot : public LauncherFixture
{
};

TEST_F(BrowserLiveShot, Save)
{
    signIn();
    MvShot::applyLook();
    for (QJsonObject &row : server->state().tables[QStringLiteral("browsers")])
        row.insert(QStringLiteral("is_online"), true);
    ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
    installAll();
    newProfile(QStringLiteral("b-301"), 0);
    ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(stored(QStringLiteral("b-301")))).ok);
    BrowserRemote remote(301);
    remote.resize(900, 560);
    remote.show();
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    // Before the first picture comes: the spinner.
    ASSERT_TRUE(remote.grab().save(dir.filePath(QStringLiteral("browser_live_loading.png"))));
    ASSERT_TRUE(waitUntil([&] { return remote.pictureShown(); }));
    MvTest::spin(std::chrono::milliseconds(500));
    ASSERT_TRUE(remote.grab().save(dir.filePath(QStringLiteral("browser_live.png"))));
    BrowserRemote other(302); // hosted elsewhere: the notice
    other.resize(900, 360);
    other.show();
    ASSERT_TRUE(other.grab().save(dir.filePath(QStringLiteral("browser_live_remote.png"))));
    // Hosted here in a window of its own: the notice with its sign.
    FBrowserModel windowed = newProfile(QStringLiteral("b-302"), 0);
    windowed.headless = false;
    FBrowserModelExt::save(windowed);
    BrowserRemote window(302);
    window.resize(900, 360);
    window.show();
    ASSERT_TRUE(window.grab().save(dir.filePath(QStringLiteral("browser_live_window.png"))));
    run(FBrowserModelExt::stop(stored(QStringLiteral("b-301"))));
}

} // namespace
