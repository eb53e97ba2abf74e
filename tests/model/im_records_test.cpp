// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/im_model.h"
#include "model/record_registry.h"
#include "model/record_types.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

const char *const ImUserJson = R"({"id": 81, "uid": 1001, "device_id": 301, "is_android": false, "name": "Fiona",
    "platform": 2, "user": "fiona.k", "avatar": "", "extra": "", "create_at": 1767225600, "last": 1767225900,
    "open": true, "has_send": true})";

// The conversation as the back-end sends it: every key is required but "has_send", and of its own
// kind (numbers may come as reals); the keys are written back in their order.
TEST(ImRecords, ConversationJson)
{
    const ImUserModel read = Record::fromJson<ImUserModel>(MvTest::jsonObject(ImUserJson));
    EXPECT_EQ(read.deviceId, 301);
    EXPECT_TRUE(read.open);
    EXPECT_TRUE(read.hasSend);
    EXPECT_FALSE(read.selected);
    EXPECT_EQ(Record::toJson(read).keys().size(), 13);
    EXPECT_EQ(Record::fromJson<ImUserModel>(Record::toJson(read)), read);

    struct Case
    {
        const char *name;
        const char *key;
        QJsonValue value;       // undefined: the key is left out
        bool reads;
        bool hasSend = false;   // when it reads
        qint64 last = 1767225900;
    };
    const Case cases[] = {
        {"has_send missing", "has_send", QJsonValue::Undefined, true, false},
        {"has_send null", "has_send", QJsonValue::Null, true, false},
        {"last as a real", "last", 1767225900.75, true, true, 1767225900},
        {"last missing", "last", QJsonValue::Undefined, false},
        {"open missing", "open", QJsonValue::Undefined, false},
        {"user missing", "user", QJsonValue::Undefined, false},
        {"avatar null", "avatar", QJsonValue::Null, false},
        {"device_id as text", "device_id", QStringLiteral("301"), false},
        {"open as a number", "open", 1, false},
        {"name as a number", "name", 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = MvTest::jsonObject(ImUserJson);
        if (c.value.isUndefined())
            json.remove(QLatin1String(c.key));
        else
            json.insert(QLatin1String(c.key), c.value);
        if (!c.reads) {
            EXPECT_THROW(Record::fromJson<ImUserModel>(json), Record::RecordError);
            continue;
        }
        const ImUserModel user = Record::fromJson<ImUserModel>(json);
        EXPECT_EQ(user.hasSend, c.hasSend);
        EXPECT_EQ(user.last, c.last);
    }
}

// A conversation stored by an older client, without its last three fields, still loads; a message
// needs all ten.
TEST(ImRecords, StoredForms)
{
    registerRecordTypes();
    EXPECT_EQ(ImUserModel::TypeId, 93);
    EXPECT_EQ(ImMessageModel::TypeId, 94);
    ASSERT_NE(Record::Registry::instance().byId(93), nullptr);
    ASSERT_NE(Record::Registry::instance().byId(94), nullptr);

    const ImUserModel user = Record::fromJson<ImUserModel>(MvTest::jsonObject(ImUserJson));
    QCborMap fields = Record::toCbor(user).taggedValue().toArray().at(1).toMap();
    EXPECT_EQ(fields.size(), 13);
    for (qint64 n : {10, 11, 12})
        fields.remove(n);
    const QCborValue older(Record::Tag, QCborArray{qint64(93), fields});
    const ImUserModel loaded = Record::decodeAny(QByteArrayView(older.toCbor())).value<ImUserModel>();
    EXPECT_EQ(loaded.id, 81);
    EXPECT_EQ(loaded.last, 0);
    EXPECT_FALSE(loaded.open);
    EXPECT_FALSE(loaded.hasSend);
    fields.remove(qint64(9));
    EXPECT_THROW(Record::fromCborFields<ImUserModel>(fields), Record::RecordError);

    ImMessageModel message;
    message.id = 801;
    message.content = QStringLiteral(R"({"ctype":0,"content":"Is it in stock?"})");
    QCborMap messageFields = Record::toCbor(message).taggedValue().toArray().at(1).toMap();
    EXPECT_EQ(messageFields.size(), 10);
    EXPECT_EQ(Record::fromCborFields<ImMessageModel>(messageFields), message);
    messageFields.remove(qint64(6));
    EXPECT_THROW(Record::fromCborFields<ImMessageModel>(messageFields), Record::RecordError);
}

} // namespace
