// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "frame/control_pand.h"
#include "frame/hall.h"
#include "frame/help/help_all_page.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/toast/overlay_barrier.h"
#include "util/helpers/components.h"
#include "websocket/socket.h"

#include <QPointer>
#include <QPushButton>

using namespace AppTest;

namespace {

class SessionEnd : public AppFixture
{
protected:
    Hall *hall() const { return view->findChild<Hall *>(); }

    QList<PopupDialog *> openDialogs() const
    {
        QList<PopupDialog *> out;
        for (PopupDialog *dialog : view->findChildren<PopupDialog *>())
            if (dialog->isOpen())
                out << dialog;
        return out;
    }

    template<typename T>
    T *shown() const
    {
        for (PopupDialog *dialog : openDialogs())
            if (auto *found = dialog->findChild<T *>())
                return found;
        return nullptr;
    }
};

TEST_F(SessionEnd, A401ClosesTheHallsDialogsAndNothingIsSentAfterwards)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return hall() != nullptr; })) << Navigation::router()->location().toStdString();
    ControlPand::open(hall());
    HelpAllPage::openDialog(hall());
    QPointer<ControlPand> panel = shown<ControlPand>();
    QPointer<HelpAllPage> help = shown<HelpAllPage>();
    ASSERT_TRUE(panel && help);

    // The token has expired at the back-end: the first switch of the panel is answered with 401.
    server.setFault(QStringLiteral("POST /bus/task_all/<on>"), Standin::Fault::unauthorized(QStringLiteral("expired")));
    panel->button(QStringLiteral("taskOn"))->click();
    ASSERT_TRUE(waitUntil([&] { return Navigation::router()->location() == QStringLiteral("/wbox/login"); }));
    ASSERT_TRUE(waitUntil([&] { return !panel && !help; })) << "the hall's dialogs are gone, not only hidden";

    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_FALSE(hall());
    EXPECT_FALSE(qobject_cast<OverlayBarrier *>(ToastSlot::instance().current())) << "no overlay blocks the sign-in";
    EXPECT_FALSE(Session::signedIn());

    // Whatever the sign-in screen asks for is its own; nothing of the hall goes out without a token.
    MvTest::spin(std::chrono::milliseconds(300));
    const QList<Standin::LoggedRequest> requests = server.requests();
    qsizetype refused = 0;
    while (refused < requests.size() && requests[refused].status != 401)
        ++refused;
    ASSERT_LT(refused, requests.size());
    for (qsizetype i = refused + 1; i < requests.size(); ++i) {
        SCOPED_TRACE(requests[i].path.toStdString());
        const QString path = requests[i].path;
        EXPECT_FALSE(path.startsWith(QStringLiteral("/b/bus/")) || path.startsWith(QStringLiteral("/b/task/"))
                     || path.startsWith(QStringLiteral("/b/public/helps/")));
    }
}

TEST_F(SessionEnd, SignOutClosesEveryDialog)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return hall() != nullptr; }));
    ControlPand::open(hall());
    HelpAllPage::openDialog(hall());
    ASSERT_EQ(openDialogs().size(), 2);

    MvTest::waitTask(Session::instance().signOut());
    ASSERT_TRUE(waitUntil([&] { return Navigation::router()->location() == QStringLiteral("/wbox/login"); }));
    EXPECT_TRUE(openDialogs().isEmpty());
    EXPECT_FALSE(hall());
}

// The component cycle, finding a component to install, signs the operator out as a sign-out does:
// the hall goes, no token or cached answer is left to send, and the client channel is closed.
TEST_F(SessionEnd, TheComponentCycleSignsOutWhollyBeforeItInstalls)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return hall() != nullptr; }));
    // The start-up's own cycle has ended (its downloads fail here) before this one starts.
    const auto cycleEnded = [] { return !Settings::libUpdate.get() || !Settings::libUpdateErr.get().isEmpty(); };
    ASSERT_TRUE(waitUntil(cycleEnded));
    ASSERT_EQ(Socket::instance().state(), Socket::State::Open);
    ASSERT_FALSE(ApiBox::instance().getToken().isEmpty());

    // Started as the start-up starts it, not waited for: no component is installed here.
    Tools::checkLib();
    ASSERT_TRUE(waitUntil([] { return !Session::signedIn(); }));
    EXPECT_TRUE(ApiBox::instance().getToken().isEmpty());
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    ASSERT_TRUE(waitUntil([&] { return Navigation::router()->location() == QStringLiteral("/wbox/login"); }));
    EXPECT_TRUE(waitUntil([&] { return hall() == nullptr; })) << "the hall is gone";
    ASSERT_TRUE(waitUntil(cycleEnded)) << "the cycle ends before the test does";
}

} // namespace
