// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/workspace/chat_list_rules.h"
#include "page/workspace/group_create_page.h"
#include "page/workspace/host_card_delegate.h"
#include "host_devices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Feeds small hand-made lists, records and messages to the rules of the chat list, the group form,
// the device list and the account card, and compares the results. A chat key is a device number, a
// colon and the chat, as in 3:4915100. Records reach the chat rules through lookup callbacks that
// return nothing for an unknown key, so no store or server takes part. Expected lists are compared
// by position, so order is part of each rule. Clocks are fixed in UTC to keep the time texts
// independent of the day and place of the run.
ContactModel contact(const char *name, qint64 groupId)
{
    ContactModel c;
    c.name = QString::fromUtf8(name);
    c.groupId = groupId;
    return c;
}

// Covers the three situations the rules must tell apart: a contact in category 7, a contact in no
// category, and a key without a record.
std::optional<ContactModel> lookup(const QString &key)
{
    if (key == QLatin1String("3:4915100"))
        return contact("Anna Berg", 7);
    if (key == QLatin1String("3:3361200"))
        return contact("Luc", 0);
    return std::nullopt; // 3:4477000 has no record yet
}

TEST(ChatListRules, PersonChatsOfTheDeviceBySearchAndCategory)
{
    // Device 31 begins with the same digit as device 3 and holds the same number, so a plain
    // prefix test without the colon would let it in.
    const QStringList keys = {"3:4915100", "31:4915100", "3:3361200", "3:4477000"};
    struct Case
    {
        const char *search;
        qint64 label;
        QStringList expected;
    };
    // Label 0 means no category filter, so Luc and the key without a record both stay. In the last
    // row 336 matches Luc's number 3361200, but his category is 0 and not 7: search and category
    // must both hold.
    const Case cases[] = {
        {"", 0, {"3:4915100", "3:3361200", "3:4477000"}}, // device 31 is another device
        {"Anna", 0, {"3:4915100"}},
        {"anna", 0, {}},                                    // names match in their letter case
        {"77", 0, {"3:4477000"}},                           // the number matches without a record
        {"", 7, {"3:4915100"}},                             // a category needs the record
        {"336", 7, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(ChatListRules::personChats(keys, 3, QString::fromUtf8(c.search), c.label, lookup), c.expected);
        // The same over the list read once, as a search field typed into reads it.
        EXPECT_EQ(ChatListRules::personChats(ChatListRules::people(keys, 3, lookup), QString::fromUtf8(c.search), c.label),
                  c.expected);
    }
}

TEST(ChatListRules, KeysAndFront)
{
    EXPECT_EQ(ChatListRules::deviceOf("302:g_501"), 302);
    // A device part that is not a number gives 0 instead of failing.
    EXPECT_EQ(ChatListRules::deviceOf("x:1"), 0);
    // A key already in the list is moved, not repeated: 1:c leaves the third place and the other
    // two keep their order.
    EXPECT_EQ(ChatListRules::pushedFront({"1:a", "1:b", "1:c"}, "1:c"), (QStringList{"1:c", "1:a", "1:b"}));
    EXPECT_EQ(ChatListRules::pushedFront({}, "1:c"), QStringList{"1:c"});
}

TEST(ChatListRules, GroupSearchPinsAndToggles)
{
    const auto group = [](const QString &key) -> std::optional<ChatGroupModel> {
        if (key == QLatin1String("3:g_1")) {
            ChatGroupModel g;
            g.name = QStringLiteral("Customers");
            return g;
        }
        return std::nullopt; // 3:g_2 is not stored
    };
    const QStringList groups = {"3:g_1", "3:g_2"};
    // An empty search keeps 3:g_2 although it has no record; with a search text, only a stored
    // name can match.
    EXPECT_EQ(ChatListRules::groupChats(groups, {}, group), groups);
    EXPECT_EQ(ChatListRules::groupChats(groups, QStringLiteral("Cust"), group), QStringList{"3:g_1"});
    EXPECT_EQ(ChatListRules::groupChats(groups, QStringLiteral("cust"), group), QStringList{});

    // Toggling a mixed selection inverts each key; pinned keys lead in the order they were pinned.
    EXPECT_EQ(ChatListRules::toggled({"a", "b"}, {"b", "c"}), (QStringList{"a", "c"}));
    // The pinned key x is not in the list and must not be added. The result takes d and b in pin
    // order, then a and c in list order.
    EXPECT_EQ(ChatListRules::pinnedFirst({"a", "b", "c", "d"}, {"x", "d", "b"}), (QStringList{"d", "b", "a", "c"}));
    EXPECT_EQ(ChatListRules::without({"a", "b", "c"}, {"b", "x"}), (QStringList{"a", "c"}));
    EXPECT_TRUE(ChatListRules::isGroup("3:g_1"));
    EXPECT_FALSE(ChatListRules::isGroup("3:4915100"));
}

TEST(ChatListRules, LastMessageOfAGroup)
{
    WsMessage named;
    named.time = 1767312200;
    WsMessageParticle ana;
    ana.name = QStringLiteral("Ana");
    named.particle = ana;
    named.image = WsMessageImage{};
    named.image->caption = QStringLiteral("New stock");
    // Has a time but neither sender nor caption, so there is no text to show; its own time must
    // not be shown in place of one.
    WsMessage bare;
    bare.time = 1767312300;
    bare.image = WsMessageImage{};
    WsMessage mine;
    WsMessageConversation hi;
    hi.text = QStringLiteral("Hi");
    mine.conversation = hi;
    const auto message = [&](const QString &key) -> std::optional<WsMessage> {
        if (key == QLatin1String("named"))
            return named;
        if (key == QLatin1String("bare"))
            return bare;
        if (key == QLatin1String("mine"))
            return mine;
        return std::nullopt;
    };
    // A creation time of 0 is written as "--", so that text in the cases below marks the fallback
    // to the creation time.
    const qint64 created = 0; // "--"
    struct Case
    {
        QStringList entries;
        QString expected;
    };
    // Day separators are skipped on either side of a message. A list holding nothing else gives an
    // empty text, while an empty list and a key without a message fall back to the creation time.
    const Case cases[] = {
        {{"named", "Date:2026-01-02"}, QStringLiteral("Ana : New stock")},
        {{"Date:2026-01-02", "bare"}, QStringLiteral("--")}, // an image without caption: the creation time
        {{"mine"}, QStringLiteral(" : Hi")},                   // a message without sender
        {{"Date:2026-01-02"}, QString()},                      // only day separators
        {{}, QStringLiteral("--")},
        {{"gone"}, QStringLiteral("--")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(ChatListRules::lastMsg(c.entries, message, created), c.expected);
    }
    Tools::Clock clock;
    clock.zone = QTimeZone::utc();
    // One hour after the message named. Its text is only checked for being there, since the format
    // is not what this test pins down.
    clock.now = QDateTime::fromSecsSinceEpoch(1767312200 + 3600, QTimeZone::utc());
    EXPECT_FALSE(ChatListRules::lastMsgTime({"Date:2026-01-02", "named"}, message, clock).isEmpty());
    EXPECT_EQ(ChatListRules::lastMsgTime({"Date:2026-01-02"}, message, clock), QString());
    EXPECT_EQ(ChatListRules::lastMsgTime({"mine"}, message, clock), QString()) << "no time, no text";
}

TEST(GroupCreate, MembersAndConfiguration)
{
    // Of the eight lines only the first and the last survive: the blank one is skipped, the
    // repeated number ending in a carriage return is not listed twice, and the other four are not
    // plain digits.
    EXPECT_EQ(GroupCreatePage::members(QStringLiteral("8613611111111\n\n8613611111111\r\nabc\n+4477\n-12\n12a\n4478")),
              (QStringList{"8613611111111", "4478"}))
        << "a sign or a letter is no number";
    EXPECT_EQ(GroupCreatePage::members(QStringLiteral("\n")), QStringList{});
    // Compared as raw text because the key order counts: a QJsonObject would sort the keys and put
    // avatar first. The members are joined into one string, and a missing avatar is still written
    // as "".
    EXPECT_EQ(GroupCreatePage::config(0, QStringLiteral("Team \"A\""), {}, {"1", "2"}),
              QStringLiteral(R"({"host":0,"name":"Team \"A\"","avatar":"","members":"1,2"})"));
    // Control characters in the name are escaped: the text stays JSON, keys in their order.
    const QString tricky = QStringLiteral("Tab\there\nnew \u0001 \\ end");
    const QString text = GroupCreatePage::config(7, tricky, QStringLiteral("a\rb"), {"1"});
    QJsonParseError error;
    const QJsonObject read = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    EXPECT_EQ(read.value(QStringLiteral("name")).toString(), tricky);
    EXPECT_EQ(read.value(QStringLiteral("avatar")).toString(), QStringLiteral("a\rb"));
    // The parsed object no longer shows the order of the keys, so the start of the text is checked
    // as well.
    EXPECT_TRUE(text.startsWith(QStringLiteral(R"({"host":7,"name":)")));
}

TEST(WsHosts, WhatsAppDevicesMatchingTheSearchAndStateInOrder)
{
    // Only device 7 is online, which the state filters below rely on.
    const auto device = [](qint64 id, qint64 target, const char *nick, const char *account, const char *name) {
        return WorkspaceTest::hostDevice(id, target, nick, account, name, id == 7);
    };
    const QList<BrowserModel> devices = {device(5, 1, "Shop", "155", "Front"), device(6, 2, "Shop FB", "", "Front"),
                                         device(7, 14, "Desk", "166", "Back"), device(8, 1, "Night", "177", "Front")};
    const auto ids = [&](const QString &search, const QString &state = QStringLiteral("All")) {
        QList<qint64> out;
        for (const BrowserModel &d : ChatListRules::hostsShown(devices, search, state))
            out.append(d.id);
        return out;
    };
    // Device 6 has target 2 and is left out; targets 1 and 14 are both listed, in the order given.
    EXPECT_EQ(ids({}), (QList<qint64>{5, 7, 8}));
    // Letter case is ignored here, unlike in the chat searches. "Shop FB" would match too, but its
    // target already rules it out.
    EXPECT_EQ(ids(QStringLiteral("shop")), (QList<qint64>{5}));
    // Found through the account 166; the next search matches neither nick, account nor name and
    // finds device 8 by its uuid.
    EXPECT_EQ(ids(QStringLiteral("16")), (QList<qint64>{7}));
    EXPECT_EQ(ids(QStringLiteral("u-8")), (QList<qint64>{8}));
    // The state filter: "Online" keeps online devices, any other state than "All" offline ones.
    EXPECT_EQ(ids({}, QStringLiteral("Online")), (QList<qint64>{7}));
    EXPECT_EQ(ids({}, QStringLiteral("Disonline")), (QList<qint64>{5, 8}));
    EXPECT_EQ(ids(QStringLiteral("night"), QStringLiteral("Disonline")), (QList<qint64>{8}));

    // The count over the column reads the typed text in nick, name and uuid (not the account),
    // under the same state.
    const auto count = [&](const char *typed, const char *state = "All") {
        return ChatListRules::hostCount(devices, QString::fromUtf8(typed), QString::fromUtf8(state));
    };
    EXPECT_EQ(count(""), 3);
    EXPECT_EQ(count("16"), 0) << "the list finds 7 by its account; the count does not";
    // Devices 5 and 8 carry this name. Device 6 does too but is not counted, as its target is not
    // listed.
    EXPECT_EQ(count("FRONT"), 2);
    EXPECT_TRUE(ids(QStringLiteral("front")).isEmpty()) << "the list does not read the name";
    // Both devices named Front are offline, so the state filter leaves none, while Back belongs to
    // the online device 7.
    EXPECT_EQ(count("front", "Online"), 0);
    EXPECT_EQ(count("back", "Online"), 1);
    EXPECT_EQ(count("u-8", "Disonline"), 1);
    EXPECT_EQ(count("night", "Whatever"), 1);
}

// An account card writes its last start with seconds, the year only for an earlier year.
TEST(WsHosts, TheCardsLastStartHasSecondsAndNoYearOfThisYear)
{
    Tools::Clock clock;
    clock.zone = QTimeZone::utc();
    // Fixes 2026 as the current year, so the March 2026 start loses its year and the March 2025
    // start keeps it.
    clock.now = QDateTime(QDate(2026, 12, 31), QTime(13, 0), QTimeZone::utc());
    BrowserModel device;
    device.connectAt = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), QTimeZone::utc()).toSecsSinceEpoch();
    EXPECT_EQ(HostCardDelegate::lastStart(device, clock), QStringLiteral("03-05 14:07:09"));
    device.connectAt = QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9), QTimeZone::utc()).toSecsSinceEpoch();
    EXPECT_EQ(HostCardDelegate::lastStart(device, clock), QStringLiteral("2025-03-05 14:07:09"));
    // Zero stands for no start at all and must not be written as a date in 1970.
    device.connectAt = 0;
    EXPECT_EQ(HostCardDelegate::lastStart(device, clock), QStringLiteral("--"));
}

} // namespace
