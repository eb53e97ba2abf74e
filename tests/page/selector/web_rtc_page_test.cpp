// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/selector/web_rtc_page.h"

#include <wait.h>

#include <QProgressBar>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// The view loads a web address and hides its bar at the end of the load; a file address that the
// page itself asks for is not loaded.
TEST(WebRtcPage, LoadsWebAddressesAndRefusesOthers)
{
    // The tests run as root, where the browser engine's sandbox cannot start.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    WebRtcPage page(QStringLiteral("about:blank"));
    page.resize(400, 300);
    page.show();
    QSignalSpy finished(page.view(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(page.progressBar()->isHidden());
    page.view()->page()->runJavaScript(QStringLiteral("location.href = 'file:///etc/hostname'"));
    MvTest::spin(std::chrono::milliseconds(800));
    EXPECT_EQ(page.view()->url().scheme(), QStringLiteral("about"));
}

} // namespace
