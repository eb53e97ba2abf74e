// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// A chat message pushed by the back-end reaches the boxes and the hall's waiting badge, through the
// application's own start-up and sign-in. With MV_SHOT_DIR set it also saves the hall's picture.
#include "app_fixture.h"
#include "frame/hall.h"
#include "frame/head/chat_watting.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "util/box/box_write_group.h"
#include "util/store/boxes.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QDir>

using namespace AppTest;

namespace {

class MessageToHall : public AppFixture
{
};

TEST_F(MessageToHall, APushedMessageIsStoredAndCountedAsWaiting)
{
    signIn();
    Navigation::go(QStringLiteral("/browser_info"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<Hall *>() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() == 1; }, std::chrono::seconds(30)));
    ChatWatting *badge = view->findChild<ChatWatting *>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->countText(), QStringLiteral("+0"));

    // From a stored contact of the demo's WhatsApp device (302) that the computer has not read yet.
    WsMessage message = WsMessageExt::make(0, QStringLiteral("3EB0FF01"), QStringLiteral("15555550177@s.whatsapp.net"),
                                           QStringLiteral("15555550188@s.whatsapp.net"), true);
    message.time = 1767312000;
    message.conversation = WsMessageConversation{QStringLiteral("Is the road bike still available?")};
    ASSERT_EQ(server.channels().push(300, WsMessageExt::toJsonText(message)), 1);

    const QString chat = QStringLiteral("302:15555550188");
    const QString stored = WsMessageExt::getStoreKey(message);
    ASSERT_TRUE(waitUntil([&] { return badge->countText() == QStringLiteral("+1"); }, std::chrono::seconds(30)));
    EXPECT_EQ(WaitingQueue::entries(), QStringList{chat});
    EXPECT_TRUE(MvTest::store().message->contains(stored));
    EXPECT_TRUE(Settings::box().get(Topic::conversation(chat)).toStringList().contains(stored));
    EXPECT_TRUE(Settings::box().get(Topic::hostWsContact(302)).toStringList().contains(chat))
        << "the unknown chat's contacts were read first";
    EXPECT_TRUE(waitUntil([] { return !BoxWriteGroup::instance().pending(); })) << "the frame's writes reached the files";

    if (const QString dir = qEnvironmentVariable("MV_SHOT_DIR"); !dir.isEmpty()) {
        MvTest::spin(std::chrono::milliseconds(500));
        EXPECT_TRUE(view->grab().save(QDir(dir).filePath(QStringLiteral("message_to_hall.png"))));
    }
}

// Each message finds the device of its account and the chats the device knows from what was read
// for the messages before; a change of the device's account holds from the next message on.
TEST_F(MessageToHall, AMessageFindsTheDeviceTheBoxHoldsForItsAccountNow)
{
    signIn();
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() == 1; }, std::chrono::seconds(30)));
    const auto push = [&](const QString &id, const QString &host) {
        WsMessage message = WsMessageExt::make(0, id, host + QStringLiteral("@s.whatsapp.net"),
                                               QStringLiteral("15555550188@s.whatsapp.net"), true);
        message.time = 1767312000;
        message.conversation = WsMessageConversation{QStringLiteral("Still there?")};
        EXPECT_EQ(server.channels().push(300, WsMessageExt::toJsonText(message)), 1);
        return WsMessageExt::getStoreKey(message);
    };
    const QString first = push(QStringLiteral("3EB0FF11"), QStringLiteral("15555550177"));
    ASSERT_TRUE(waitUntil([&] { return MvTest::store().message->contains(first); }, std::chrono::seconds(30)));

    std::optional<BrowserModel> device = Boxes::browsers().find(302);
    ASSERT_TRUE(device);
    device->account = QStringLiteral("15555550999");
    Boxes::browsers().put(302, *device);
    const QString second = push(QStringLiteral("3EB0FF12"), QStringLiteral("15555550999"));
    EXPECT_TRUE(waitUntil([&] { return MvTest::store().message->contains(second); }, std::chrono::seconds(30)))
        << "the message of the device's new account is the device's";
    EXPECT_EQ(WaitingQueue::entries(), QStringList{QStringLiteral("302:15555550188")});
}

} // namespace
