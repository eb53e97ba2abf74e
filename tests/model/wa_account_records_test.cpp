// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/whatsapp_model.h"

#include <QCborMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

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
    const ChatGroupModel group = Record::fromJson<ChatGroupModel>(MvTest::jsonObject(Group));
    EXPECT_EQ(Record::toJson(group), MvTest::jsonObject(Group)); // every key
    const QCborValue stored = Record::toCbor(group);
    EXPECT_EQ(stored.taggedValue().toArray().at(0).toInteger(), 42);
    EXPECT_EQ(fieldNumbers(stored), (QList<qint64>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Record::fromCbor<ChatGroupModel>(stored), group);
    const QVariant any = Record::decodeAny(QByteArrayView(Record::encodeAny(QVariant::fromValue(group)).toCbor()));
    EXPECT_EQ(any.value<ChatGroupModel>(), group);

    // Optional members read with their defaults; a stored group without its device reads with 0.
    const ChatGroupModel bare = Record::fromJson<ChatGroupModel>(
        MvTest::jsonObject(R"({"id":42,"uid":1,"name":"n","oid":"o","link":"l","create_at":0,"browser_id":7})"));
    EXPECT_EQ(bare.desc, QString());
    EXPECT_FALSE(bare.avatar);
    EXPECT_EQ(bare.avatarAt, 0);
    EXPECT_EQ(bare.number, 0);
    EXPECT_FALSE(bare.onlyRead);
    // The back-end's answer must name the device and give the required keys in their own kinds;
    // a wrongly typed optional key keeps its default.
    struct Case
    {
        const char *what;
        const char *key;
        QJsonValue value; // undefined: the key is removed
        bool reads;
    };
    const Case cases[] = {
        {"without its name", "name", QJsonValue::Undefined, false},
        {"without its device", "browser_id", QJsonValue::Undefined, false},
        {"a null device", "browser_id", QJsonValue::Null, false},
        {"the device as text", "browser_id", QStringLiteral("7"), false},
        {"the id as text", "id", QStringLiteral("42"), false},
        {"the creation time as text", "create_at", QStringLiteral("1767225600"), false},
        {"the name as a number", "name", 5, false},
        {"the link as a flag", "link", true, false},
        {"the id with a fraction", "id", 42.7, true},
        {"a mistyped optional flag", "only_read", QStringLiteral("maybe"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject json = MvTest::jsonObject(Group);
        if (c.value.isUndefined())
            json.remove(QLatin1String(c.key));
        else
            json.insert(QLatin1String(c.key), c.value);
        if (!c.reads) {
            EXPECT_THROW(Record::fromJson<ChatGroupModel>(json), Record::RecordError);
            continue;
        }
        const ChatGroupModel read = Record::fromJson<ChatGroupModel>(json);
        EXPECT_EQ(read.id, 42);
        EXPECT_EQ(read.browserId, 7);
        EXPECT_FALSE(read.selected);
    }
    // A group stored by an older layout reads with the defaults of the box form, the device 0.
    QCborMap older = stored.taggedValue().toArray().at(1).toMap();
    for (const qint64 field : {7, 8, 9, 10, 11, 12})
        older.remove(field);
    const ChatGroupModel olderGroup = Record::fromCborFields<ChatGroupModel>(older);
    EXPECT_EQ(olderGroup.browserId, 0);
    EXPECT_EQ(olderGroup.avatarAt, 0);
    EXPECT_EQ(olderGroup.number, 0);
    EXPECT_EQ(olderGroup.desc, QString());
    EXPECT_FALSE(olderGroup.avatar);
    EXPECT_FALSE(olderGroup.onlyRead);
    EXPECT_EQ(olderGroup.name, group.name);
    const QCborValue olderStored(Record::Tag, QCborArray{qint64(ChatGroupModel::TypeId), older});
    EXPECT_EQ(Record::decodeAny(QByteArrayView(olderStored.toCbor())).value<ChatGroupModel>().browserId, 0);
    QCborMap withoutName = stored.taggedValue().toArray().at(1).toMap();
    withoutName.remove(3);
    EXPECT_THROW(Record::fromCborFields<ChatGroupModel>(withoutName), Record::RecordError);
}

TEST(ChatGroupMemberRecord, EveryKeyRequiredInItsOwnKind)
{
    const char *const member =
        R"({"id":1,"uid":1001,"gid":501,"number":15555550188,"is_admin":true,"name":"Ana","status":"Busy"})";
    const ChatGroupMemberModel read = Record::fromJson<ChatGroupMemberModel>(MvTest::jsonObject(member));
    EXPECT_EQ(Record::toJson(read), MvTest::jsonObject(member));
    EXPECT_FALSE(read.selected);
    const std::pair<const char *, QJsonValue> wrong[] = {
        {"status", QJsonValue::Null},       {"name", QJsonValue::Undefined}, {"is_admin", 1},
        {"number", QStringLiteral("15555")}, {"gid", QStringLiteral("501")}, {"status", 0},
    };
    for (const auto &[key, value] : wrong) {
        SCOPED_TRACE(key);
        QJsonObject json = MvTest::jsonObject(member);
        if (value.isUndefined())
            json.remove(QLatin1String(key));
        else
            json.insert(QLatin1String(key), value);
        EXPECT_THROW(Record::fromJson<ChatGroupMemberModel>(json), Record::RecordError);
    }
}

TEST(WsConfigRecord, JsonAndBoxForms)
{
    registerRecordTypes();
    const WsConfig config = Record::fromJson<WsConfig>(MvTest::jsonObject(Config));
    EXPECT_EQ(Record::toJson(config), MvTest::jsonObject(Config));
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
        QJsonObject json = MvTest::jsonObject(Config);
        json.remove(QLatin1String(c.key));
        if (c.reads)
            EXPECT_FALSE(Record::fromJson<WsConfig>(json).storeOpen) << c.key;
        else
            EXPECT_THROW(Record::fromJson<WsConfig>(json), Record::RecordError) << c.key;
    }
    // Every required key in its own kind: texts as texts, lists of texts holding only texts.
    struct Kind
    {
        const char *key;
        QJsonValue value;
    };
    const Kind wrongKinds[] = {
        {"name", 5},
        {"is_bus", QStringLiteral("true")},
        {"number", QStringLiteral("15555550177")},
        {"cate", QJsonArray{QStringLiteral("Shop"), 1}},
        {"label", QJsonArray{QJsonValue::Null}},
        {"website", QStringLiteral("https://shop.example")},
        {"pin", QStringLiteral("1234")},
        {"position", MvTest::jsonObject(R"({"name":"x","w":1})")},
        {"position", MvTest::jsonObject(R"({"name":"x","w":"1","j":2})")},
        {"greeting", MvTest::jsonObject(R"({"open":1,"msg":""})")},
        {"short_link", MvTest::jsonObject(R"({"open":false,"msg":"","link":7})")},
    };
    for (const Kind &k : wrongKinds) {
        SCOPED_TRACE(k.key);
        QJsonObject json = MvTest::jsonObject(Config);
        json.insert(QLatin1String(k.key), k.value);
        EXPECT_THROW(Record::fromJson<WsConfig>(json), Record::RecordError);
    }
    QJsonObject reals = MvTest::jsonObject(Config);
    reals.insert(QStringLiteral("number"), 15555550177.9);
    reals.insert(QStringLiteral("position"), MvTest::jsonObject(R"({"name":"x","w":45,"j":-4})"));
    reals.insert(QStringLiteral("website"), QJsonArray());
    const WsConfig readReals = Record::fromJson<WsConfig>(reals);
    EXPECT_EQ(readReals.number, 15555550177);
    EXPECT_DOUBLE_EQ(readReals.position.w, 45.0);
    EXPECT_TRUE(Record::toJson(readReals).value(QStringLiteral("website")).isArray());
    EXPECT_TRUE(Record::toJson(readReals).value(QStringLiteral("website")).toArray().isEmpty());

    QCborMap older = fields;
    older.remove(17);
    EXPECT_FALSE(Record::fromCborFields<WsConfig>(older).storeOpen);
    older.remove(16);
    EXPECT_THROW(Record::fromCborFields<WsConfig>(older), Record::RecordError);
}

} // namespace
