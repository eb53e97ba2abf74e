// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The shut-down undoes the start-up, so that the application can start again in the same process,
// and a quit while the start-up still waits ends it without a word.
#include "app_fixture.h"
#include "bridge/native_lib.h"
#include "page/routes/router_view.h"
#include "start_failure_watch.h"
#include "util/store/settings.h"
#include "websocket/socket.h"
#include "websocket/waiting_queue.h"

namespace {

class ShutDown : public AppTest::AppFixture
{
protected:
    bool undone() const
    {
        return !Navigation::router() && !DBUtil::isOpen() && !NativeLib::instance().isInitialized()
               && view->findChildren<RouterView *>().isEmpty();
    }
};

TEST_F(ShutDown, UndoesTheStartUpAndTheNextStartBeginsAfresh)
{
    shutDown();
    EXPECT_TRUE(undone());
    shutDown(); // as at a quit after it
    EXPECT_TRUE(undone());

    MvTest::waitTask(startUp(&host));
    ASSERT_TRUE(Navigation::router()) << "the second start reached the window";
    EXPECT_TRUE(DBUtil::isOpen());
    EXPECT_TRUE(NativeLib::instance().isInitialized());
    EXPECT_EQ(view->findChildren<RouterView *>().size(), 1);
    EXPECT_EQ(Navigation::router()->location(), QStringLiteral("/wbox/login"));
}

// The chats that wait for an answer are stored as a burst settles: a quit in the middle of one
// stores them first.
TEST_F(ShutDown, TheChatsWaitingForAnAnswerOutliveAQuit)
{
    WaitingQueue::pushWattingChat(QStringLiteral("8:15555550100"));
    WaitingQueue::pushWattingChat(QStringLiteral("8:15555550101"));
    shutDown();
    MvTest::waitTask(startUp(&host));
    ASSERT_TRUE(DBUtil::isOpen());
    EXPECT_EQ(Settings::wattingChat.get(), QStringList({"8:15555550101", "8:15555550100"}));
}

TEST_F(ShutDown, AQuitWhileTheStartUpWaitsEndsItQuietly)
{
    shutDown();
    const MvTest::StartFailureWatch failures;
    auto start = startUp(&host); // waits for the companion library's first answer
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    MvTest::waitTask(std::move(start));
    EXPECT_TRUE(undone());
    EXPECT_TRUE(failures.failures().isEmpty()) << failures.failures().join(u'\n').toStdString();
}

} // namespace
