// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/contact_group_model.h"
#include "model/contact_model.h"
#include "model/facebook_asset_model.h"
#include "model/file_model.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/record_registry.h"
#include "model/wa_link_model.h"
#include "model/whatsapp_card_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// One record kind: read a full JSON object, write it back, and the same through the box store.
struct RoundTrip
{
    const char *name;
    const char *json;
    std::function<QJsonObject(const QJsonObject &)> throughJson;
    std::function<QJsonObject(const QJsonObject &)> throughBox; // none: no box form
    int typeId;
};

template<typename T>
RoundTrip kind(const char *name, const char *json, bool box)
{
    RoundTrip trip{name, json,
                   [](const QJsonObject &in) {
                       T record = Record::fromJson<T>(in);
                       if constexpr (requires { record.selected; })
                           record.selected = true; // never written
                       return Record::toJson(record);
                   },
                   {}, T::TypeId};
    if (box)
        trip.throughBox = [](const QJsonObject &in) {
            T record = Record::fromJson<T>(in);
            if constexpr (requires { record.selected; })
                record.selected = true;
            const QByteArray bytes = Record::toCbor(record).toCbor();
            const T back = Record::fromCbor<T>(QCborValue::fromCbor(bytes));
            if constexpr (requires { back.selected; }) {
                EXPECT_FALSE(back.selected) << "the tick is never stored";
            }
            return Record::toJson(back);
        };
    return trip;
}

TEST(ContactRecords, EveryKindTravelsThroughJsonAndTheBoxUnchanged)
{
    const QList<RoundTrip> kinds = {
        kind<ContactModel>("contact",
                           R"({"id": 9007199254740, "uid": 1001, "android_id": 401, "name": "Ana", "number": 4915123456789,
                              "ws_reg": true, "source": 2, "create_at": 1767225600, "statue": 1, "group_id": 7,
                              "avatar": true, "avatar_at": 1767225601, "browser_id": 0, "wa": true})",
                           true),
        kind<ContactGroupModel>("category", R"({"id": 3, "uid": 1001, "name": "VIP", "create_at": 1767225600, "color": "FF3F51B5"})",
                                true),
        kind<LabelModel>("label", R"({"id": 4, "name": "Shop", "create_at": 1767225600, "uid": 1001})", true),
        kind<FtagModel>("file tag", R"({"id": 5, "name": "Videos", "create_at": 1767225600, "uid": 1001})", true),
        kind<FacebookGroupModel>("facebook group",
                                 R"({"id": 1, "uid": 1001, "device_id": 301, "name": "Club", "group_id": "100200300",
                                    "avatar": "https://img/g.png", "at": 1767225600, "tag": "hot"})",
                                 true),
        kind<FacebookGroupChatModel>("group chat",
                                     R"({"id": 1, "uid": 1001, "device_id": 301, "name": "Chat", "group_id": "1",
                                        "group_name": "Club", "at": 1767225600, "tag": "", "url": "/messages/t/1"})",
                                     false),
        kind<FacebookPageModel>("public page",
                                R"({"id": 1, "uid": 1001, "device_id": 301, "name": "Shop", "page_id": "615",
                                   "avatar": "", "at": 1767225600000, "tag": "a"})",
                                false),
        kind<FacebookFriendModel>("friend",
                                  R"({"id": 1, "uid": 1001, "device_id": 301, "name": "Tom", "avatar": "",
                                     "home": "https://www.facebook.com/tom", "at": 1767225600, "tag": ""})",
                                  false),
        kind<WaLinkModel>("shunt entry",
                          R"({"id": 2, "uid": 0, "count": 12, "number": 13800000000, "country_code": 86, "greet": "Hi", "at": 1767225600})",
                          false),
        kind<WhatsappCardModel>("card",
                                R"({"id": 2, "uid": 1001, "org": "Velo", "nickname": "Ana", "create_at": 0, "number": 4915123})",
                                false),
    };
    for (const RoundTrip &trip : kinds) {
        SCOPED_TRACE(trip.name);
        const QJsonObject in = object(trip.json);
        ASSERT_FALSE(in.isEmpty());
        EXPECT_EQ(trip.throughJson(in), in);
        if (trip.throughBox) {
            EXPECT_EQ(trip.throughBox(in), in);
        }
    }
}

TEST(ContactRecords, TypeIdsOfTheStoredKinds)
{
    EXPECT_EQ(ContactModel::TypeId, 202);
    EXPECT_EQ(ContactGroupModel::TypeId, 35);
    EXPECT_EQ(LabelModel::TypeId, 143);
    EXPECT_EQ(FtagModel::TypeId, 149);
    EXPECT_EQ(FacebookGroupModel::TypeId, 102);
}

TEST(ContactRecords, MissingAndFractionalValuesReadAsTheirDefaults)
{
    const ContactModel empty = Record::fromJson<ContactModel>(QJsonObject{});
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.number, 0);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_FALSE(empty.wsReg || empty.avatar || empty.wa || empty.selected);

    const ContactModel cut = Record::fromJson<ContactModel>(object(R"({"statue": 2.9, "number": 4915.7})"));
    EXPECT_EQ(cut.statue, 2);
    EXPECT_EQ(cut.number, 4915);

    // Every key is written, an id of 0 too.
    const QJsonObject category = Record::toJson(ContactGroupModel{});
    EXPECT_TRUE(category.contains(QStringLiteral("id")));
    EXPECT_EQ(category.size(), 5);
    EXPECT_EQ(Record::toJson(ContactModel{}).size(), 14);

    // Collected records: a missing or null label is "", a missing enquirer and uid are "" and 0.
    const FacebookGroupModel group = Record::fromJson<FacebookGroupModel>(
        object(R"({"id": 12.9, "uid": 1, "device_id": 2, "name": "n", "group_id": "g", "avatar": "", "at": 0, "tag": null})"));
    EXPECT_EQ(group.id, 12);
    EXPECT_EQ(group.tag, QString());
    EXPECT_EQ(Record::toJson(group).value(QStringLiteral("tag")), QJsonValue(QString()));
    const FacebookMarketplaceModel enquiry = Record::fromJson<FacebookMarketplaceModel>(object(
        R"({"id": 1, "talk_id": 2, "device_id": 3, "prodcut": "bike", "link": "l", "user_home": "h", "at": 0})"));
    EXPECT_EQ(enquiry.uid, 0);
    EXPECT_TRUE(enquiry.username.isEmpty());
    EXPECT_FALSE(Record::toJson(enquiry).contains(QStringLiteral("tag")));
    const PostsModel post = Record::fromJson<PostsModel>(
        object(R"({"id": 1, "uid": 1, "browser_id": 2, "caption": "c", "resource": "r", "create_at": 0})"));
    EXPECT_EQ(post.target, 0);
}

TEST(ContactRecords, RequiredKeysRefuseTheRecord)
{
    // A collected enquiry without its listing, a group without a name: the whole answer is refused.
    EXPECT_THROW(Record::fromJson<FacebookMarketplaceModel>(
                     object(R"({"id": 1, "talk_id": 2, "device_id": 3, "link": "l", "user_home": "h", "at": 0})")),
                 Record::RecordError);
    EXPECT_THROW(Record::fromJson<FacebookGroupModel>(
                     object(R"({"id": 1, "uid": 1, "device_id": 2, "name": null, "group_id": "g", "avatar": "", "at": 0})")),
                 Record::RecordError);
}

// A value of the wrong kind fails the read of a contact or a category, and so does a stored
// contact or category without one of its first fields.
TEST(ContactRecords, WrongKindsAndMissingStoredFieldsRefuseTheRecord)
{
    const struct
    {
        const char *why;
        const char *json;
    } contacts[] = {
        {"a text for a number", R"({"number": "4915"})"},
        {"a number for the name", R"({"name": 7})"},
        {"a number for a truth value", R"({"ws_reg": 1})"},
        {"a text for a truth value", R"({"wa": "true"})"},
        {"a map for a number", R"({"group_id": {}})"},
    };
    for (const auto &c : contacts) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(Record::fromJson<ContactModel>(object(c.json)), Record::RecordError);
    }
    EXPECT_THROW(Record::fromJson<ContactGroupModel>(object(R"({"color": 5})")), Record::RecordError);
    EXPECT_NO_THROW(Record::fromJson<ContactModel>(object(R"({"name": null, "ws_reg": null, "statue": 2.9})")));

    ContactModel contact;
    contact.name = QStringLiteral("Ana");
    const QCborMap fields = Record::toCbor(contact).taggedValue().toArray().at(1).toMap();
    for (qint64 required : {0, 1, 2, 3, 4, 5, 7, 8, 9}) {
        SCOPED_TRACE(required);
        QCborMap without = fields;
        without.remove(required);
        EXPECT_THROW(Record::fromCborFields<ContactModel>(without), Record::RecordError);
    }
    QCborMap category = Record::toCbor(ContactGroupModel{}).taggedValue().toArray().at(1).toMap();
    category.remove(qint64(3));
    EXPECT_THROW(Record::fromCborFields<ContactGroupModel>(category), Record::RecordError);
}

// A device label needs its name and its owner, each of its own kind; only the id and the creation
// time may be missing (then 0). A stored label needs all four fields.
TEST(ContactRecords, LabelsNeedANameAndAnOwner)
{
    const LabelModel read =
        Record::fromJson<LabelModel>(object(R"({"id": 4.8, "name": "Shop", "uid": 1001.2, "create_at": null})"));
    EXPECT_EQ(read.id, 4);
    EXPECT_EQ(read.uid, 1001);
    EXPECT_EQ(read.createAt, 0);
    EXPECT_EQ(Record::fromJson<LabelModel>(object(R"({"name": "", "uid": 0})")).id, 0);

    const struct
    {
        const char *why;
        const char *json;
    } refused[] = {
        {"no name", R"({"id": 4, "uid": 1001})"},
        {"a null name", R"({"id": 4, "name": null, "uid": 1001})"},
        {"no owner", R"({"id": 4, "name": "Shop"})"},
        {"a null owner", R"({"id": 4, "name": "Shop", "uid": null})"},
        {"a number for the name", R"({"id": 4, "name": 7, "uid": 1001})"},
        {"a text for the owner", R"({"id": 4, "name": "Shop", "uid": "1001"})"},
        {"a text for the id", R"({"id": "4", "name": "Shop", "uid": 1001})"},
        {"a truth value for the time", R"({"id": 4, "name": "Shop", "uid": 1001, "create_at": true})"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(Record::fromJson<LabelModel>(object(c.json)), Record::RecordError);
    }

    const QCborMap fields = Record::toCbor(read).taggedValue().toArray().at(1).toMap();
    for (qint64 index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        QCborMap without = fields;
        without.remove(index);
        EXPECT_THROW(Record::fromCborFields<LabelModel>(without), Record::RecordError);
    }
}

TEST(ContactRecords, OlderStoredContactsReadTheirLaterFieldsAsDefaults)
{
    ContactModel contact;
    contact.id = 9;
    contact.uid = 1001;
    contact.name = QStringLiteral("Ana");
    contact.number = 4915;
    contact.statue = 1;
    contact.groupId = 4;
    contact.wa = true;
    const QCborValue stored = Record::toCbor(contact);
    QCborMap fields = stored.taggedValue().toArray().at(1).toMap();
    for (qint64 later : {10, 11, 12, 13, 14})
        fields.remove(later);
    const ContactModel old = Record::fromCborFields<ContactModel>(fields);
    EXPECT_EQ(old.name, QStringLiteral("Ana"));
    EXPECT_EQ(old.groupId, 0);
    EXPECT_FALSE(old.wa);
    EXPECT_FALSE(old.avatar);
    EXPECT_FALSE(fields.contains(qint64(6))) << "index 6 is never written";

    // A stored group without its label reads with "".
    FacebookGroupModel group;
    group.name = QStringLiteral("Club");
    QCborMap groupFields = Record::toCbor(group).taggedValue().toArray().at(1).toMap();
    groupFields.remove(qint64(7));
    EXPECT_EQ(Record::fromCborFields<FacebookGroupModel>(groupFields).tag, QString());
}

} // namespace
