// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/workspace/chat_list_rules.h"
#include "page/workspace/ws_hosts_box.h"

#include <gtest/gtest.h>

namespace {

ContactModel contact(const char *name, qint64 groupId)
{
    ContactModel c;
    c.name = QString::fromUtf8(name);
    c.groupId = groupId;
    return c;
}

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
    const QStringList keys = {"3:4915100", "31:4915100", "3:3361200", "3:4477000"};
    struct Case
    {
        const char *search;
        qint64 label;
        QStringList expected;
    };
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
    }
}

TEST(ChatListRules, KeysAndFront)
{
    EXPECT_EQ(ChatListRules::deviceOf("302:g_501"), 302);
    EXPECT_EQ(ChatListRules::deviceOf("x:1"), 0);
    EXPECT_EQ(ChatListRules::pushedFront({"1:a", "1:b", "1:c"}, "1:c"), (QStringList{"1:c", "1:a", "1:b"}));
    EXPECT_EQ(ChatListRules::pushedFront({}, "1:c"), QStringList{"1:c"});
}

TEST(WsHosts, WhatsAppDevicesMatchingTheSearchInOrder)
{
    const auto device = [](qint64 id, qint64 target, const char *nick, const char *account) {
        BrowserModel d;
        d.id = id;
        d.target = target;
        d.nick = QString::fromUtf8(nick);
        d.account = QString::fromUtf8(account);
        d.uuid = QStringLiteral("u-%1").arg(id);
        return d;
    };
    const QList<BrowserModel> devices = {device(5, 1, "Shop", "155"), device(6, 2, "Shop FB", ""),
                                         device(7, 14, "Desk", "166"), device(8, 1, "Night", "177")};
    const auto ids = [&](const QString &search) {
        QList<qint64> out;
        for (const BrowserModel &d : wsHostsShown(devices, search))
            out.append(d.id);
        return out;
    };
    EXPECT_EQ(ids({}), (QList<qint64>{5, 7, 8}));
    EXPECT_EQ(ids(QStringLiteral("shop")), (QList<qint64>{5}));
    EXPECT_EQ(ids(QStringLiteral("16")), (QList<qint64>{7}));
    EXPECT_EQ(ids(QStringLiteral("u-8")), (QList<qint64>{8}));
}

} // namespace
