// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/label_api.h"
#include "hall_fixture.h"
#include "main/api_screens_impl.h"
#include "page/center/balance/balance_list_page.h"
#include "page/center/facebook/fb_collected_page.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// A screen of the hall asks through a menu or a dialog, and the back-end refuses the token of
// another call meanwhile: the session ends and the router deletes the screen while the question
// is open. The question closes with it and nothing goes on with the deleted screen.
class CenterSessionEnd : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The application's own way from a 401 to the sign-in screen, not the recording one.
        ApiBox::setScreens(&appScreens);
        // Qt's own dialog, whatever the desktop: a test can see it open.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        FbCollectedPage::setSavePath({});
        Wiring::registerScreens(ScreenRegistry::instance());
        openHall();
    }

    template<typename W>
    QPointer<W> shown(const QString &location)
    {
        router->go(location);
        QPointer<W> found;
        EXPECT_TRUE(waitUntil([&] {
            for (W *w : view->findChildren<W *>())
                if (w->isVisible())
                    found = w;
            return !found.isNull();
        })) << location.toStdString();
        return found;
    }

    // On the next turn of the event loop another call goes out and is answered 401, as a token
    // the back-end no longer knows would be. A question that ran its own event loop would still
    // be open when it comes, and return into its deleted screen.
    void refuseTheTokenSoon()
    {
        server->setFault(QStringLiteral("GET /label/list/<page>/<size>"), Standin::Fault::unauthorized(QStringLiteral("expired")));
        QTimer::singleShot(0, qApp, [] { LabelApi::labels.list(1, 10, 0); });
    }

    ApiScreensImpl appScreens;
};

TEST_F(CenterSessionEnd, TheBalanceDatePickerClosesWithItsScreen)
{
    QPointer<BalanceListPage> page = shown<BalanceListPage>(QStringLiteral("/center/balance"));
    ASSERT_TRUE(page);
    QLineEdit *from = page->fromField();
    ASSERT_FALSE(from->actions().isEmpty());
    refuseTheTokenSoon();
    from->actions().first()->trigger();
    const QPointer<QMenu> picker = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(picker && picker->findChild<QCalendarWidget *>()) << "the calendar is open";
    EXPECT_TRUE(Session::signedIn());

    ASSERT_TRUE(waitUntil([] { return !Session::signedIn(); }));
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); })) << "the sign-out took the screen";
    EXPECT_TRUE(waitUntil([&] { return picker.isNull(); })) << "and its calendar";
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_EQ(router->location(), QStringLiteral("/wbox/login"));
}

TEST_F(CenterSessionEnd, TheBalanceFilterMenuClosesWithItsScreen)
{
    QPointer<BalanceListPage> page = shown<BalanceListPage>(QStringLiteral("/center/balance"));
    ASSERT_TRUE(page);
    auto *direction = page->findChild<QToolButton *>(QStringLiteral("balanceDirection"));
    ASSERT_TRUE(direction);
    refuseTheTokenSoon();
    QTest::mousePress(direction, Qt::LeftButton);
    const QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu && menu == direction->menu()) << "the filter menu is open";
    EXPECT_TRUE(Session::signedIn());

    ASSERT_TRUE(waitUntil([] { return !Session::signedIn(); }));
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); })) << "the sign-out took the screen";
    EXPECT_TRUE(menu.isNull()) << "and its menu";
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(CenterSessionEnd, TheExportDialogClosesWithItsScreen)
{
    QPointer<FbCollectedPage> page = shown<FbCollectedPage>(QStringLiteral("/center/fbgroup"));
    ASSERT_TRUE(page);
    QSignalSpy exported(page.data(), &FbCollectedPage::exported);
    QToolButton *exportButton = page->actionButton(FbCollectedKind::Act::Export);
    ASSERT_TRUE(exportButton);
    refuseTheTokenSoon();
    exportButton->click();
    QPointer<QFileDialog> dialog = page->findChild<QFileDialog *>();
    ASSERT_TRUE(dialog && dialog->isVisible()) << "the save dialog is open";
    EXPECT_EQ(dialog->windowTitle(), S::export_());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(Session::signedIn());

    ASSERT_TRUE(waitUntil([] { return !Session::signedIn(); }));
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); })) << "the sign-out took the screen";
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); })) << "and its dialog";
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(exported.isEmpty()) << "the export went no further";
    EXPECT_EQ(router->location(), QStringLiteral("/wbox/login"));
}

} // namespace
