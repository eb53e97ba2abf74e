// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "model/topic.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/waiting_queue.h"

using namespace WaitingQueue;

namespace {

TEST(WaitingEntry, FormsAreReadByTheirBeginning)
{
    struct Case
    {
        QString text;
        std::optional<Kind> kind; // nothing: a wrong shape
        qint64 device = 0, partner = 0, visitor = 0, account = 0, contact = 0;
        bool group = false;
    };
    const Case cases[] = {
        {"8:15555550100", Kind::WhatsApp, 8},
        {"8:g_1203", Kind::WhatsApp, 8, 0, 0, 0, 0, true},
        {"x:15555550100", Kind::WhatsApp, 0},
        {"im,5,77", Kind::DirectMessage, 5, 77},
        {"im,five,77", Kind::DirectMessage, 0, 77},
        {"im,5", std::nullopt},
        {"im,5,77,1", std::nullopt},
        {"website,9", Kind::Website, 0, 0, 9},
        {"website,9,1", std::nullopt},
        {"waapi,3|12", Kind::BusinessApi, 0, 0, 0, 3, 12},
        {"waapi,3|x", Kind::BusinessApi, 0, 0, 0, 3, 0},
        {"waapi,3", std::nullopt},
        {"waapi,3|12|4", std::nullopt},
        {"waapi,3|12,1", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<Entry> entry = parse(c.text);
        ASSERT_EQ(entry.has_value(), c.kind.has_value());
        if (!entry)
            continue;
        EXPECT_EQ(entry->kind, *c.kind);
        EXPECT_EQ(entry->device, c.device);
        EXPECT_EQ(entry->partner, c.partner);
        EXPECT_EQ(entry->visitor, c.visitor);
        EXPECT_EQ(entry->account, c.account);
        EXPECT_EQ(entry->contact, c.contact);
        EXPECT_EQ(entry->group, c.group);
    }
}

class WaitingQueueTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        LoginModel user;
        user.id = 40;
        Settings::user.set(user);
        BrowserModel device;
        device.id = 5;
        device.target = 2;
        db()->browser->putRecord(QStringLiteral("5"), device);
        device.id = 6;
        db()->browser->putRecord(QStringLiteral("6"), device);
        putPartners(5, {77, 78});
        putPartners(6, {77, 77}); // the same conversation twice: ambiguous
        putVisitor(9, 0);         // nobody serves him
        putVisitor(10, 501);      // served by the signed-in user's seat
        putVisitor(11, 502);      // served by another agent's seat
        putVisitor(12, 503);      // served by a seat not stored
        putSeat(501, 40);
        putSeat(502, 41);
    }

    static DBUtil *db() { return &MvTest::store(); }

    static void putPartners(qint64 device, const QList<qint64> &ids)
    {
        QVariantList users;
        for (qint64 id : ids) {
            ImUserModel user;
            user.id = id;
            user.deviceId = device;
            users << QVariant::fromValue(user);
        }
        Settings::box().put(Topic::imUser(device), users);
    }
    static void putVisitor(qint64 id, qint64 seat)
    {
        WebsiteVisitorModel visitor;
        visitor.id = id;
        visitor.webId = 3;
        visitor.userId = seat;
        visitor.fingerprint = QStringLiteral("fp-%1").arg(id);
        db()->websiteVisitor->putRecord(QString::number(id), visitor);
    }
    static void putSeat(qint64 id, qint64 uid)
    {
        WebsiteUserModel seat;
        seat.id = id;
        seat.webId = 3;
        seat.uid = uid;
        db()->websiteUser->putRecord(QString::number(id), seat);
    }
};

TEST_F(WaitingQueueTest, UndrawableEntriesLeaveTheQueueWhenRead)
{
    struct Case
    {
        const char *entry;
        bool kept;
    };
    const Case cases[] = {
        {"8:15555550100", true},  // a WhatsApp chat, even one not stored
        {"8:g_1203", true},
        {"im,5,77", true},
        {"im,5,077", false},      // the id must read back as the same text
        {"im,4,77", false},       // device not stored
        {"im,5,79", false},       // no such conversation
        {"im,6,77", false},       // two conversations with the id
        {"im,5", false},
        {"website,9", true},      // nobody serves him
        {"website,10", true},     // our seat serves him
        {"website,11", false},    // another agent's seat
        {"website,12", false},    // a seat that is not stored
        {"website,13", false},    // visitor not stored
        {"website,9,1", false},
        {"waapi,3|12", true},     // contact not stored: kept, contacts reloaded
        {"waapi,3", false},
    };
    QStringList queue;
    QStringList expected;
    for (const Case &c : cases) {
        queue << QString::fromLatin1(c.entry);
        if (c.kept)
            expected << QString::fromLatin1(c.entry);
    }
    Settings::wattingChat.set(queue);
    const QList<Item> items = WaitingQueue::items();
    EXPECT_EQ(WaitingQueue::entries(), expected);
    QStringList drawn;
    for (const Item &item : items)
        drawn << item.entry.text;
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(items.at(expected.indexOf("im,5,77")).partner.id, 77);
    // The Business API entry's contacts are read again for its number.
    EXPECT_TRUE(waitUntil([&] {
        const auto &requests = server->requests();
        return std::any_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.contains(QLatin1String("/bus/wa_contact/list/3/"));
        });
    }));
}

TEST_F(WaitingQueueTest, BusinessApiDiscAndTip)
{
    Settings::wattingChat.set({QStringLiteral("waapi,3|12")});
    Item item = WaitingQueue::items().value(0);
    EXPECT_EQ(discText(item), QString());
    EXPECT_EQ(tipText(item), QStringLiteral("+"));

    WaContact contact;
    contact.id = 12;
    contact.number = 7;
    db()->waContact->putRecord(QStringLiteral("12"), contact);
    item = WaitingQueue::items().value(0);
    EXPECT_EQ(discText(item), QStringLiteral("7"));
    EXPECT_EQ(tipText(item), QStringLiteral("+7"));
    contact.number = 15555550123;
    contact.name = QStringLiteral("Nora");
    db()->waContact->putRecord(QStringLiteral("12"), contact);
    item = WaitingQueue::items().value(0);
    EXPECT_EQ(discText(item), QStringLiteral("123"));
    EXPECT_EQ(tipText(item), QStringLiteral("Nora"));
}

TEST_F(WaitingQueueTest, PushMovesToTheFrontWithoutCopies)
{
    pushWattingChat(QStringLiteral("1:a"));
    pushWattingChat(QStringLiteral("1:b"));
    pushWattingChat(QStringLiteral("1:a"));
    EXPECT_EQ(entries(), QStringList({"1:a", "1:b"}));
    popWattingChat(QStringLiteral("1:b"));
    popWattingChat(QStringLiteral("1:zz"));
    EXPECT_EQ(entries(), QStringList({"1:a"}));
    EXPECT_EQ(size(), 1);
}

// A burst changes the queue in memory and the settings box once it settles, in one write.
TEST_F(WaitingQueueTest, ABurstIsStoredOnceItSettles)
{
    Settings::wattingChat.set({QStringLiteral("1:old")});
    int writes = 0;
    int changes = 0;
    QObject context;
    Settings::wattingChat.listen(&context, [&writes] { ++writes; });
    listen(&context, [&changes] { ++changes; });
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        const QString entry = QStringLiteral("1:%1").arg(i % 1500);
        pushWattingChat(entry);
        expected.removeAll(entry);
        expected.prepend(entry);
    }
    popWattingChat(QStringLiteral("1:old"));
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(changes, 2001);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Settings::wattingChat.get(), QStringList({"1:old"}));
    ASSERT_TRUE(waitUntil([&] { return writes > 0; }));
    EXPECT_EQ(Settings::wattingChat.get(), entries());
    EXPECT_EQ(writes, 1);
}

// A burst left unwritten when its store closed is not written into the store opened next, and the
// queue of that store is what it holds, also when the store's key was written just before.
TEST_F(WaitingQueueTest, ABurstOfAClosedStoreStaysOutOfTheNextOne)
{
    Settings::wattingChat.set({QStringLiteral("1:kept")});
    pushWattingChat(QStringLiteral("1:late"));
    // The store closed and opened again with the same key, as a sign-out and a sign-in do.
    DBUtil::close();
    MvTest::waitTask(DBUtil::getInstance());
    int writes = 0;
    QObject context;
    Settings::wattingChat.listen(&context, [&writes] { ++writes; });
    flush(); // as the settle timer of the closed store's burst would
    Settings::wattingChat.set({QStringLiteral("2:new")});
    EXPECT_EQ(entries(), QStringList({"2:new"}));
    EXPECT_TRUE(waitUntil([&] { return writes > 0; }));
    EXPECT_EQ(writes, 1) << "only the test's own write";
    EXPECT_EQ(Settings::wattingChat.get(), QStringList({"2:new"}));
}

TEST_F(WaitingQueueTest, FlushWritesAtOnceAndAWriteOfTheKeyReplacesTheQueue)
{
    pushWattingChat(QStringLiteral("1:a"));
    pushWattingChat(QStringLiteral("1:b"));
    flush();
    EXPECT_EQ(Settings::wattingChat.get(), QStringList({"1:b", "1:a"}));
    pushWattingChat(QStringLiteral("1:c"));
    // Someone else's write wins over what was not written yet, also before the queue heard of it.
    const QStringList theirs = {QStringLiteral("2:x"), QStringLiteral("2:y"), QStringLiteral("2:x")};
    Settings::wattingChat.set(theirs);
    flush();
    EXPECT_EQ(Settings::wattingChat.get(), theirs) << "not written over";
    EXPECT_EQ(entries(), QStringList({"2:x", "2:y"}));
    pushWattingChat(QStringLiteral("2:z"));
    EXPECT_TRUE(waitUntil([] { return Settings::wattingChat.get() == QStringList({"2:z", "2:x", "2:y"}); }));

    // Heard without a write of the queue in between.
    Settings::wattingChat.set({QStringLiteral("3:q")});
    EXPECT_TRUE(waitUntil([] { return entries() == QStringList({"3:q"}); }));
}

// Every push is a new message waiting: the notice plays also when the chat is first already; a
// pop plays nothing.
TEST_F(WaitingQueueTest, EveryPushPlaysTheNotice)
{
    int notices = 0;
    setNoticeSound([&notices] { ++notices; });
    pushWattingChat(QStringLiteral("1:a"));
    pushWattingChat(QStringLiteral("1:a"));
    pushWattingChat(QStringLiteral("1:b"));
    popWattingChat(QStringLiteral("1:b"));
    setNoticeSound({});
    EXPECT_EQ(notices, 3);
    EXPECT_EQ(entries(), QStringList({"1:a"}));
}

} // namespace
