// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/proxy_model.h"
#include "model/record.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

} // namespace

TEST(ProxyKinds, NamesWordsAndTheReverseLookUp)
{
    EXPECT_EQ(ProxyExt::getType(2), QStringLiteral("Https"));
    EXPECT_EQ(ProxyExt::getTypeReal(2), QStringLiteral("http"));
    EXPECT_EQ(ProxyExt::getType(14), QStringLiteral("ShadowsocksR"));
    EXPECT_EQ(ProxyExt::getTypeReal(13), QStringLiteral("ss"));
    for (const qint64 outside : {qint64(-1), qint64(15)}) {
        EXPECT_EQ(ProxyExt::getType(outside), QStringLiteral("Unknow"));
        EXPECT_EQ(ProxyExt::getTypeReal(outside), QStringLiteral("Unknow"));
    }
    const std::pair<const char *, std::optional<int>> words[] = {
        {"socks5", 0}, {"http", 1}, {"vmess", 3}, {"trojan", 7}, {"snell", 10}, {"ss", 11}, {"ssr", 14},
        {"SOCKS5", std::nullopt}, {"hysteria", std::nullopt}, {"", std::nullopt}};
    for (const auto &[word, kind] : words)
        EXPECT_EQ(ProxyExt::getTypeRealId(QString::fromLatin1(word)), kind) << word;
}

TEST(ProxyRecords, ReadingFillsOptionalNumbersAndRefusesMissingRequiredKeys)
{
    const auto p = Record::fromJson<ProxyModel>(MvTest::jsonObject(R"({"name":"n","content":"{}","uid":7.9})"));
    EXPECT_EQ(p.id, 0);
    EXPECT_EQ(p.ptype, 0);
    EXPECT_EQ(p.createAt, 0);
    EXPECT_EQ(p.group, 0);
    EXPECT_EQ(p.uid, 7);
    EXPECT_THROW(Record::fromJson<ProxyModel>(MvTest::jsonObject(R"({"name":"n","content":"{}"})")), Record::RecordError);
    EXPECT_THROW(Record::fromJson<ProxyModel>(MvTest::jsonObject(R"({"name":"n","uid":1})")), Record::RecordError);
    // A value of another kind is not turned into one: the record is unreadable.
    for (const char *odd : {R"({"name":7,"content":"{}","uid":1})", R"({"name":"n","content":{},"uid":1})",
                            R"({"name":"n","content":"{}","uid":"7"})", R"({"name":"n","content":"{}","uid":1,"ptype":"3"})",
                            R"({"name":"n","content":"{}","uid":1,"group":true})",
                            R"({"name":"n","content":"{}","uid":1,"id":[1]})"}) {
        SCOPED_TRACE(odd);
        EXPECT_THROW(Record::fromJson<ProxyModel>(MvTest::jsonObject(odd)), Record::RecordError);
    }
    EXPECT_EQ(Record::fromJson<ProxyModel>(MvTest::jsonObject(R"({"name":"n","content":"{}","uid":1,"group":null})")).group, 0);

    ProxyModel fresh;
    fresh.name = QStringLiteral("a");
    const QJsonObject json = Record::toJson(fresh);
    EXPECT_EQ(json.size(), 7);
    EXPECT_EQ(json.value("id"), QJsonValue(0));
    EXPECT_EQ(json.value("create_at"), QJsonValue(0));
}

TEST(ProxyRecords, AGroupTravelsThroughTheBoxWithAllFourFields)
{
    ProxyGroupModel g;
    g.id = 3;
    g.name = QStringLiteral("eu");
    g.createAt = 17;
    g.uid = 9;
    const auto back = Record::fromCborFields<ProxyGroupModel>(Record::toCborFields(g));
    EXPECT_EQ(back.id, 3);
    EXPECT_EQ(back.name, QStringLiteral("eu"));
    EXPECT_EQ(back.createAt, 17);
    EXPECT_EQ(back.uid, 9);
    QCborMap partial = Record::toCborFields(g);
    partial.remove(2);
    EXPECT_THROW(Record::fromCborFields<ProxyGroupModel>(partial), Record::RecordError);
    EXPECT_EQ(Record::toJson(g).keys(), (QStringList{"create_at", "id", "name", "uid"}));
}
