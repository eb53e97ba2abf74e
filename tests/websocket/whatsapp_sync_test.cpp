// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"

#include "api/whatsapp_sync.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/whatsapp_model.h"
#include "websocket/ws_chat.h"

namespace {

class WhatsappSyncTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    static void storeDevice(qint64 id, qint64 target)
    {
        BrowserModel device;
        device.id = id;
        device.target = target;
        MvTest::store().browser->putRecord(QString::number(id), device);
    }

    QStringList pathsAsked() const
    {
        QStringList out;
        for (const Standin::LoggedRequest &r : server->requests())
            out << r.path;
        return out;
    }
};

TEST_F(WhatsappSyncTest, ContactsAndGroupsAreStoredAndListedSortedAndAFailureChangesNothing)
{
    ASSERT_TRUE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    ASSERT_TRUE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    EXPECT_TRUE(MvTest::store().contact->record<ContactModel>(QStringLiteral("302:15555550188")));
    EXPECT_EQ(Settings::box().get(Topic::hostAllContact(302)).toStringList(),
              (QStringList{"302:15555550188", "302:15555550189"}));
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList(), (QStringList{"302:g_501", "302:g_502"}));

    server->setFault(QStringLiteral("GET /whatsapp/device_contacts/<browser>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    server->setFault(QStringLiteral("GET /whatsapp/chat_group/<browser>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_FALSE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    EXPECT_FALSE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    EXPECT_EQ(MvTest::store().contact->size(), 2);
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().size(), 2);
}

TEST_F(WhatsappSyncTest, EveryWhatsappDeviceIsReadInTurnInItsListOrder)
{
    storeDevice(301, 2);  // Facebook: not read
    storeDevice(305, 14); // WhatsApp Business
    storeDevice(302, 1);
    Settings::browserIds.set({301, 305, 302, 999}); // 999: no record
    server->clearRequests();

    run(Sync::syncAllWsContact(0));
    run(Sync::syncAllWsChatGroup(0));
    EXPECT_EQ(pathsAsked(), (QStringList{apiPath("/whatsapp/device_contacts/305"), apiPath("/whatsapp/device_contacts/302"),
                                         apiPath("/whatsapp/chat_group/305"), apiPath("/whatsapp/chat_group/302")}));
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().size(), 2);
}

TEST_F(WhatsappSyncTest, NoticesPutTheStoredRecordBackUnchangedAndNothingWhenAbsent)
{
    ASSERT_TRUE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    ASSERT_TRUE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    const QString contactKey = Settings::box().get(Topic::hostAllContact(302)).toStringList().value(0);
    const QString groupKey = Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().value(0);
    ASSERT_FALSE(contactKey.isEmpty());
    ASSERT_FALSE(groupKey.isEmpty());
    const auto contact = MvTest::store().contact->record<ContactModel>(contactKey);
    const auto group = MvTest::store().chatGroup->record<ChatGroupModel>(groupKey);

    QStringList told;
    QObject listening; // ends before `told`
    QObject::connect(MvTest::store().contact, &Box::changed, &listening, [&](const QStringList &keys) { told << keys; });
    QObject::connect(MvTest::store().chatGroup, &Box::changed, &listening,
                     [&](const QStringList &keys) { told << keys; });
    WsChat::noticeContactChange(contactKey);
    WsChat::noticeChatGroupChange(groupKey);
    WsChat::noticeContactChange(QStringLiteral("302:10000000000"));
    WsChat::noticeChatGroupChange(QStringLiteral("302:g_0"));
    EXPECT_EQ(told, (QStringList{contactKey, groupKey}));
    EXPECT_EQ(MvTest::store().contact->record<ContactModel>(contactKey), contact);
    EXPECT_EQ(MvTest::store().chatGroup->record<ChatGroupModel>(groupKey), group);
    EXPECT_FALSE(MvTest::store().contact->contains(QStringLiteral("302:10000000000")));
    EXPECT_FALSE(MvTest::store().chatGroup->contains(QStringLiteral("302:g_0")));
}

} // namespace
