// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/adv_models.h"
#include "model/facebook_asset_model.h"
#include "model/record_json_text.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

#include <functional>

namespace {

QJsonObject textObject(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A record that shares a group of members with others: its text form keeps every key in its
// place, the shared ones among its own, and an empty object is refused under its own name.
struct SharedKind
{
    const char *json;
    const char *refusal; // what reading an empty object says
    std::function<QByteArray(const QJsonObject &)> throughText;
    std::function<void()> readEmpty;
};

template<typename T>
SharedKind sharedKind(const char *json, const char *refusal)
{
    return {json, refusal,
            [](const QJsonObject &in) {
                T record = Record::fromJson<T>(in);
                if constexpr (requires { record.selected; })
                    record.selected = true; // never written
                return Record::toJsonText(record);
            },
            [] { (void)Record::fromJson<T>(QJsonObject{}); }};
}

TEST(SharedMemberRecords, KeysStandInTheirOrderAndAnEmptyObjectIsRefused)
{
    const QList<SharedKind> kinds = {
        sharedKind<AdvTextModel>(R"({"id":4,"name":"Spring","create_at":1767225600,"uid":1001,"label":2,"title":"Sale","content":"All -20%"})",
                           R"(AdvTextModel: required key "name" is missing)"),
        sharedKind<AdvMediaModel>(
            R"({"id":5,"name":"Banner","create_at":1767225600,"uid":1001,"label":0,"is_png":false,"md5":"9e107d9d372bb6826bd81d3542a419d6"})",
            R"(AdvMediaModel: required key "name" is missing)"),
        sharedKind<AdvTargetModel>(
            R"({"id":6,"name":"Riders","create_at":1767225600,"uid":1001,"label":1,"country":"DE","area":"BY","city":"Munich","sex":2,"age_min":21,"age_max":40,"like":"bikes","nolike":"cars","action":"buy","person_count":"1000"})",
            R"(AdvTargetModel: required key "name" is missing)"),
        sharedKind<AdvWsModel>(
            R"({"id":7,"name":"Promo","create_at":1767225600,"uid":1001,"label":3,"is_png":true,"md5":"d41d8cd98f00b204e9800998ecf8427e","link":"https://shop.example","numbers":"4915123,4915124","text":"Hello"})",
            R"(AdvWsModel: required key "name" is missing)"),
        sharedKind<FacebookGroupChatModel>(
            R"({"id":1,"uid":1001,"device_id":301,"name":"Chat","group_id":"1","group_name":"Club","at":1767225600,"tag":"","url":"/messages/t/1"})",
            R"(FacebookGroupChatModel: required key "id" is missing)"),
        sharedKind<FacebookPageModel>(
            R"({"id":1,"uid":1001,"device_id":301,"name":"Shop","page_id":"615","avatar":"","at":1767225600,"tag":"a"})",
            R"(FacebookPageModel: required key "id" is missing)"),
        sharedKind<FacebookFriendModel>(
            R"({"id":1,"uid":1001,"device_id":301,"name":"Tom","avatar":"","home":"https://www.facebook.com/tom","at":1767225600,"tag":""})",
            R"(FacebookFriendModel: required key "id" is missing)"),
    };
    for (const SharedKind &k : kinds) {
        SCOPED_TRACE(k.refusal);
        EXPECT_EQ(k.throughText(textObject(k.json)), QByteArray(k.json));
        try {
            k.readEmpty();
            ADD_FAILURE() << "an empty object was read";
        } catch (const Record::RecordError &e) {
            EXPECT_STREQ(e.what(), k.refusal);
        }
    }
}

// The shared keys keep their own rules in every record that has them, wherever they stand.
TEST(SharedMemberRecords, SharedKeysKeepTheirRules)
{
    EXPECT_THROW(Record::fromJson<AdvWsModel>(textObject(R"({"name":"Promo"})")), Record::RecordError);
    const AdvWsModel least = Record::fromJson<AdvWsModel>(textObject(R"({"name":"Promo","uid":1})"));
    EXPECT_EQ(least.id, 0);
    EXPECT_TRUE(least.isPng);

    const QJsonObject page = textObject(R"({"id":1,"uid":1001,"device_id":301,"name":"Shop","page_id":"615","avatar":"","tag":"a"})");
    try {
        (void)Record::fromJson<FacebookPageModel>(page);
        ADD_FAILURE() << "a page without its time was read";
    } catch (const Record::RecordError &e) {
        EXPECT_STREQ(e.what(), R"(FacebookPageModel: required key "at" is missing)");
    }
    // The tag, last of the shared keys, may be missing.
    QJsonObject untagged = page;
    untagged.remove(QStringLiteral("tag"));
    untagged.insert(QStringLiteral("at"), 1767225600);
    EXPECT_TRUE(Record::fromJson<FacebookPageModel>(untagged).tag.isEmpty());
}

} // namespace
