// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "page/chat/browser_deze_send_message.h"
#include "page/chat/chat_screens.h"
#include "page/routes/screen_registry.h"
#include "page/task/task_editor_page.h"

#include <QLabel>

namespace {

using namespace ApiTest;

class BrowserDezeSendMessageTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        ToastSlot::instance().resetForTest();
        signIn();
    }
    void TearDown() override
    {
        ToastSlot::instance().resetForTest();
        ApiFixture::TearDown();
    }
};

TEST_F(BrowserDezeSendMessageTest, TheRouteLoadsTheTaskKindAndShowsItsEditor)
{
    registerChatScreens(ScreenRegistry::instance());
    RouteState state;
    state.arguments = {{QStringLiteral("cmd"), QStringLiteral("DEZE_FACEBOOK_SEND")},
                       {QStringLiteral("deviceId"), qint64(301)},
                       {QStringLiteral("config"), QStringLiteral(R"({"max_num":3})")}};
    std::unique_ptr<QWidget> built(ScreenRegistry::instance().build(QStringLiteral("BrowserDezeSendMessage"), state));
    auto *screen = qobject_cast<BrowserDezeSendMessage *>(built.get());
    ASSERT_NE(screen, nullptr);
    screen->show();
    EXPECT_EQ(screen->findChild<QLabel *>()->text(), S::watting());
    ASSERT_TRUE(waitUntil([&] { return screen->editor() != nullptr; }));
    EXPECT_EQ(screen->editor()->workingCopy().deviceId, 301);
    EXPECT_EQ(screen->editor()->workingCopy().taskCmd, QStringLiteral("DEZE_FACEBOOK_SEND"));
    EXPECT_TRUE(screen->editor()->workingCopy().config.contains(QStringLiteral("\"max_num\":3")));
}

TEST_F(BrowserDezeSendMessageTest, WithoutAConfigurationTheEditorStartsFromAnEmptyOne)
{
    QWidget window;
    window.resize(600, 400);
    auto *screen = new BrowserDezeSendMessage(QStringLiteral("DEZE_FACEBOOK_SEND"), 12, std::nullopt, &window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return screen->editor() != nullptr; }));
    EXPECT_EQ(screen->editor()->workingCopy().deviceId, 12);
    EXPECT_EQ(screen->editor()->workingCopy().config, QStringLiteral("{}"));
}

TEST_F(BrowserDezeSendMessageTest, AnUnknownCommandStaysWaitingWithTheFailure)
{
    QWidget window;
    window.resize(600, 400);
    auto *screen = new BrowserDezeSendMessage(QStringLiteral("NO_SUCH_TASK"), 301, std::nullopt, &window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return ToastSlot::instance().current() != nullptr; }));
    EXPECT_EQ(screen->editor(), nullptr);
    EXPECT_TRUE(screen->findChild<QLabel *>()->isVisible());
}

} // namespace
