// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/selector/web_rtc_page.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <wait.h>

namespace {

// The view loads a web address and hides its bar at the end of the load; a file address that the
// page itself asks for is not loaded.
TEST(WebRtcPage, LoadsWebAddressesAndRefusesOthers)
{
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

// The context menu ends with the debug item "Special"; choosing it takes the focus off the view.
TEST(WebRtcPage, ContextMenuEndsWithTheDebugItem)
{
    WebRtcPage page(QStringLiteral("about:blank"));
    page.resize(400, 300);
    page.show();
    page.view()->setFocus();
    QMenu *menu = page.contextMenu();
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction *special = menu->actions().last();
    EXPECT_EQ(special->text(), QStringLiteral("Special"));
    EXPECT_EQ(special->data().toInt(), WebRtcPage::SpecialItem);
    menu->popup(page.mapToGlobal(QPoint(10, 10)));
    special->trigger();
    EXPECT_FALSE(page.view()->hasFocus());
    QPointer<QMenu> guard(menu);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "the menu deletes itself once hidden";
}

} // namespace
