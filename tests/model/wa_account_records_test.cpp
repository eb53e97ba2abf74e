// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/whatsapp_model.h"

#include <QCborMap>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QList<qint64> fieldNumbers(const QCborValue &stored)
{
    QList<qint64> numbers;
    const QCborMap fields = stored.taggedValue().toArray().at(1).toMap();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        numbers << it.key().toInteger();
    return numbers;
}

const char *const Group =
    R"({"id":42,"uid":1001,"name":"Buyers","oid":"1203@g.us","link":"https://chat.example/x","create_at":1767225600,)"
    R"("avatar":true,"avatar_at":5,"number":9,"desc":"d","browser_id":7,"only_read":true})";

const char *const Config =
    R"({"name":"Shop","about":"Open","is_bus":true,"number":15555550177,"bgcover":"https://s.example/c.png","photo":"",)"
    R"("pin":{"open":true,"sec":"1234"},"cate":["Shop"],"label":["a","b"],"desc":"","position":{"name":"Lyon","w":45.5,"j":4.8},)"
    R"("email":"","website":["https://shop.example"],"greeting":{"open":true,"msg":"Welcome"},"away":{"open":false,"msg":""},)"
    R"("short_link":{"open":false,"msg":"","link":""},"permission":true,"store_open":true})";

TEST(ChatGroupRecord, JsonAndBoxForms)
{
    registerRecordTypes();
    const ChatGroupModel group = Record::fromJson<ChatGroupModel>(object(Group));
    EXPECT_EQ(Record::toJson(group), object(Group)); // every key
    const QCborValue stored = Record::toCbor(group);
    EXPECT_EQ(stored.taggedValue().toArray().at(0).toInteger(), 42);
    EXPECT_EQ(fieldNumbers(stored), (QList<qint64>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Record::fromCbor<ChatGroupModel>(stored), group);
    const QVariant any = Record::decodeAny(QByteArrayView(Record::encodeAny(QVariant::fromValue(group)).toCbor()));
    EXPECT_EQ(any.value<ChatGroupModel>(), group);

    // Optional members read with their defaults; a stored group without its device reads with 0.
    const ChatGroupModel bare = Record::fromJson<ChatGroupModel>(
        object(R"({"id":42,"uid":1,"name":"n","oid":"o","link":"l","create_at":0,"browser_id":7})"));
    EXPECT_EQ(bare.desc, QString());
    EXPECT_FALSE(bare.avatar);
    EXPECT_EQ(bare.avatarAt, 0);
    EXPECT_EQ(bare.number, 0);
    EXPECT_FALSE(bare.onlyRead);
    EXPECT_THROW(Record::fromJson<ChatGroupModel>(object(R"({"id":42,"uid":1,"oid":"o","link":"l","create_at":0})")),
                 Record::RecordError);
    QCborMap withoutDevice = stored.taggedValue().toArray().at(1).toMap();
    withoutDevice.remove(11);
    EXPECT_EQ(Record::fromCborFields<ChatGroupModel>(withoutDevice).browserId, 0);
    QCborMap withoutName = stored.taggedValue().toArray().at(1).toMap();
    withoutName.remove(3);
    EXPECT_THROW(Record::fromCborFields<ChatGroupModel>(withoutName), Record::RecordError);
}

TEST(WsConfigRecord, JsonAndBoxForms)
{
    registerRecordTypes();
    const WsConfig config = Record::fromJson<WsConfig>(object(Config));
    EXPECT_EQ(Record::toJson(config), object(Config));
    const QCborValue stored = Record::toCbor(config);
    EXPECT_EQ(stored.taggedValue().toArray().at(0).toInteger(), 24);
    EXPECT_EQ(fieldNumbers(stored).size(), 18);
    const QVariant any = Record::decodeAny(QByteArrayView(Record::encodeAny(QVariant::fromValue(config)).toCbor()));
    EXPECT_EQ(any.value<WsConfig>(), config);
    // The parts are records of their own type ids inside the box form.
    const QCborMap fields = stored.taggedValue().toArray().at(1).toMap();
    const std::pair<qint64, qint64> parts[] = {{6, 25}, {10, 26}, {13, 27}, {14, 28}, {15, 29}};
    for (const auto &[field, typeId] : parts)
        EXPECT_EQ(fields.value(field).taggedValue().toArray().at(0).toInteger(), typeId) << field;

    // store_open alone may be missing; any other key fails the read, also inside a part.
    struct Case
    {
        const char *key;
        bool reads;
    };
    for (const Case c : {Case{"store_open", true}, Case{"permission", false}, Case{"name", false},
                         Case{"website", false}}) {
        QJsonObject json = object(Config);
        json.remove(QLatin1String(c.key));
        if (c.reads)
            EXPECT_FALSE(Record::fromJson<WsConfig>(json).storeOpen) << c.key;
        else
            EXPECT_THROW(Record::fromJson<WsConfig>(json), Record::RecordError) << c.key;
    }
    QJsonObject badPart = object(Config);
    badPart.insert(QStringLiteral("position"), object(R"({"name":"x","w":1})"));
    EXPECT_THROW(Record::fromJson<WsConfig>(badPart), Record::RecordError);

    QCborMap older = fields;
    older.remove(17);
    EXPECT_FALSE(Record::fromCborFields<WsConfig>(older).storeOpen);
    older.remove(16);
    EXPECT_THROW(Record::fromCborFields<WsConfig>(older), Record::RecordError);
}

} // namespace
