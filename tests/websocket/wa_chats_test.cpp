// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/wa_contact_api.h"
#include "api_fixture.h"
#include "model/topic.h"
#include "model/wa_api_model.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/box/box_write_group.h"
#include "util/store/boxes.h"
#include "websocket/chat_lists.h"
#include "websocket/wa_chats.h"
#include "websocket/ws_chat.h"

#include <QJsonArray>

namespace {

const Settings::Key<QList<qint64>> chats11{Topic::hostWaChatContact(11), QList<qint64>()};

using WaChatListsTest = ApiTest::ApiFixture;

TEST_F(WaChatListsTest, PushPopAndMuteChangeOnlyWhatTheyName)
{

    struct Case
    {
        const char *name;
        QList<qint64> before;
        std::function<void()> act;
        QList<qint64> after;
    };
    const QList<Case> cases{
        {"a new contact goes first", {5, 6}, [] { WaChats::pushWaPersonChats(11, 7); }, {7, 5, 6}},
        {"a listed contact keeps its place", {5, 6}, [] { WaChats::pushWaPersonChats(11, 6); }, {5, 6}},
        {"into an empty list", {}, [] { WaChats::pushWaPersonChats(11, 4); }, {4}},
        {"another number's list is left alone", {5}, [] { WaChats::pushWaPersonChats(12, 4); }, {5}},
        {"pop removes every named id", {5, 6, 7}, [] { WaChats::popWaPersonChats(11, {7, 5, 99}); }, {6}},
        {"pop of ids not listed", {5}, [] { WaChats::popWaPersonChats(11, {8}); }, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chats11.set(c.before);
        c.act();
        EXPECT_EQ(chats11.get(), c.after);
    }

    // Device chat keys muted beside the Business API ids stay as they are.
    WsChat::chatMute.set({QStringLiteral("302:15555550188"), QStringLiteral("61")});
    WaChats::batchToggleWaMute({61, 62});
    EXPECT_EQ(WsChat::chatMute.get(), (QStringList{"302:15555550188", "62"}));
    WaChats::batchToggleWaMute({62});
    EXPECT_EQ(WsChat::chatMute.get(), QStringList{"302:15555550188"});
}

// Messages stored one by one, in a burst and alone, leave the chat's list as putting each key in
// front and rebuilding the list would: in order, of the same second, repeated, on a new day and
// out of order.
TEST_F(WaChatListsTest, StoredMessagesLeaveTheListARebuildWouldMake)
{
    const QString host = QStringLiteral("15555550177@s.whatsapp.net");
    const QString partner = QStringLiteral("15555550189@s.whatsapp.net");
    const qint64 t0 = 1767261600; // 2026-01-01 10:00 UTC
    struct Step
    {
        const char *id;
        qint64 time;
    };
    // A repeated message already first changes nothing; one further down comes first.
    const QList<Step> steps = {{"A", t0},         {"B", t0 + 3600},  {"C", t0 + 3600},      {"B", t0 + 3600},
                               {"B", t0 + 3600},  {"D", t0 + 86400}, {"E", t0 - 86400},     {"F", t0 + 86410},
                               {"D", t0 + 86400}, {"F", t0 + 86410}, {"G", t0 + 3 * 86400}};
    for (const bool burst : {false, true}) {
        SCOPED_TRACE(burst ? "in a burst" : "alone");
        const QString chat = burst ? QStringLiteral("302:15555550189") : QStringLiteral("303:15555550189");
        const Settings::Key<QStringList> list{Topic::conversation(chat), QStringList()};
        QStringList rebuilt;
        std::optional<BoxWriteGroup::Collect> collect;
        if (burst)
            collect.emplace();
        for (const Step &step : steps) {
            SCOPED_TRACE(step.id);
            WsMessage m = WsMessageExt::make(0, QString::fromLatin1(step.id), host, partner, true);
            m.time = step.time;
            WsChat::store(chat, m);
            rebuilt = WsChat::withDays(QStringList{WsMessageExt::getStoreKey(m)} + rebuilt);
            EXPECT_EQ(list.get(), rebuilt);
        }
        collect.reset();
        ASSERT_TRUE(BoxWriteGroup::instance().flush());
        EXPECT_EQ(list.get(), rebuilt);
    }
}

class WaCategoryTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ASSERT_TRUE(settleRequests());
        ASSERT_TRUE(run(Sync::syncAllWaContactByNumber(11, 0)).ok);
    }
    void TearDown() override
    {
        WaChats::setCategoryPicker(nullptr);
        ApiFixture::TearDown();
    }

    void answerPicker(std::optional<qint64> category)
    {
        WaChats::setCategoryPicker([category](QWidget *) -> QCoro::Task<std::optional<qint64>> { co_return category; });
    }
    static qint64 storedCategory(qint64 id)
    {
        return MvTest::store().waContact->record<WaContact>(QString::number(id))->groupId;
    }
    int postsSeen() const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path.startsWith(apiPath("/bus/wa_contact/group/"));
        return n;
    }
};

TEST_F(WaCategoryTest, ChosenCategoryReachesTheBackEndAndTheStoredContacts)
{
    answerPicker(7032);
    run(WaChats::batchUpdateWaCategory({61, 62, 999}, nullptr));
    ASSERT_EQ(postsSeen(), 1);
    EXPECT_EQ(lastRequest().path, apiPath("/bus/wa_contact/group/7032"));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonValue(QJsonArray{61, 62, 0})); // 999 is not stored
    EXPECT_EQ(storedCategory(61), 7032);
    EXPECT_EQ(storedCategory(62), 7032);
    EXPECT_FALSE(MvTest::store().waContact->contains(QStringLiteral("999")));
    // The back-end kept it: a fresh read agrees.
    ASSERT_TRUE(run(Sync::syncAllWaContactByNumber(11, 0)).ok);
    EXPECT_EQ(storedCategory(61), 7032);
}

TEST_F(WaCategoryTest, DismissedPickerOrFailedCallLeavesTheCategories)
{
    answerPicker(std::nullopt);
    run(WaChats::batchUpdateWaCategory({61}, nullptr));
    EXPECT_EQ(postsSeen(), 0);

    answerPicker(424242); // no such category: the back-end refuses
    run(WaChats::batchUpdateWaCategory({61, 62}, nullptr));
    EXPECT_EQ(postsSeen(), 1);
    EXPECT_EQ(storedCategory(61), 7031);
    EXPECT_EQ(storedCategory(62), 0);
}

// The pinned chats come first: a device's list begins with all of the device's pinned chats in the
// order they were pinned (also those it did not list yet), the recent chats of all devices keep
// their own (history) order; the group history first drops the groups no longer stored. A list
// already in order is not written again.
TEST_F(WaChatListsTest, PinnedChatsFirstInTheirListsOrder)
{
    using Key = Settings::Key<QStringList>;
    const Key pin{QStringLiteral("pin"), QStringList()};
    const Key groupPin{QStringLiteral("group_pin"), QStringList()};
    const Key history{QStringLiteral("chat_history"), QStringList()};
    const Key groupHistory{QStringLiteral("chat_group_history"), QStringList()};
    const Key device{Topic::hostWsChatContact(5), QStringList()};
    const Key groups{Topic::hostWsChatGroup(5), QStringList()};

    pin.set({"5:3", "9:1", "5:4", "5:1"});
    device.set({"5:1", "5:2", "5:3"});
    history.set({"5:1", "9:2", "5:3", "9:1"});
    ChatLists::reSortPersonChats(5);
    ChatLists::reSortPersonChats(9);
    ChatLists::reSortHistoryChats();
    EXPECT_EQ(device.get(), (QStringList{"5:3", "5:4", "5:1", "5:2"}))
        << "the device's pins in pin order, a pinned chat it did not list too";
    EXPECT_EQ(Key(Topic::hostWsChatContact(9), QStringList()).get(), (QStringList{"9:1"}))
        << "a device without a list gets its pinned chats";
    EXPECT_EQ(history.get(), (QStringList{"5:1", "5:3", "9:1", "9:2"})) << "the history's pins in history order";

    for (const char *gone : {"5:g_2"})
        Boxes::chatGroups().remove(QString::fromLatin1(gone));
    for (const char *kept : {"5:g_1", "5:g_3", "5:g_4"})
        Boxes::chatGroups().put(QString::fromLatin1(kept), ChatGroupModel{});
    groupPin.set({"5:g_4", "8:g_1", "5:g_1", "5:g_5"});
    groups.set({"5:g_1", "5:g_3", "5:g_4"});
    groupHistory.set({"5:g_3", "5:g_2", "5:g_1", "5:g_4"});
    ChatLists::reSortGroupChats(5);
    ChatLists::reSortGroupHistoryChats();
    EXPECT_EQ(groups.get(), (QStringList{"5:g_4", "5:g_1", "5:g_5", "5:g_3"}));
    EXPECT_EQ(groupHistory.get(), (QStringList{"5:g_1", "5:g_4", "5:g_3"})) << "a group gone leaves the history";

    QStringList written;
    QObject listening;
    QObject::connect(&Settings::box(), &Box::changed, &listening, [&](const QStringList &keys) { written << keys; });
    ChatLists::reSortPersonChats(5);
    ChatLists::reSortHistoryChats();
    ChatLists::reSortGroupChats(5);
    ChatLists::reSortGroupHistoryChats();
    ChatLists::reSortPersonChats(77); // a device without a list gets none
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_TRUE(written.isEmpty()) << written.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(Key(Topic::hostWsChatContact(77), QStringList()).find().has_value());
}

} // namespace
