// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "json_text.h"
#include "model/balance_ext.h"
#include "model/balance_model.h"
#include "model/bus_config_model.h"
#include "model/comfyui_model.h"
#include "model/company_config_model.h"
#include "model/company_ext.h"
#include "model/company_model.h"
#include "model/country_model.h"
#include "model/file_model.h"
#include "model/help_model.h"
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/resp_data.h"
#include "model/tiktok_chart_model.h"

#include <generated/l10n.h>

#include <QCborStreamReader>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Every record goes to JSON and back, and to the box form and back, unchanged.
template<Record::IsRecord T>
void expectRoundTrips(const char *json)
{
    SCOPED_TRACE(T::RecordName);
    const T record = Record::fromJson<T>(MvTest::jsonObject(json));
    EXPECT_EQ(Record::fromJson<T>(Record::toJson(record)), record);
    // Every key the back-end sends is a key the writer writes.
    for (const QString &key : MvTest::jsonObject(json).keys())
        EXPECT_TRUE(Record::toJson(record).contains(key)) << key.toStdString();
    if constexpr (T::TypeId > 0) {
        EXPECT_EQ(Record::fromCbor<T>(QCborValue::fromCbor(Record::toCbor(record).toCbor())), record);
    }
}

TEST(ApiRecords, JsonAndBoxFormsRoundTrip)
{
    expectRoundTrips<RespData>(R"({"msg":"ok","data":{"a":[1,"x",null]},"time":1767225600})");
    expectRoundTrips<CompanyModel>(R"({"id":1001,"password":"","login_last":5,"phone":15555550100,"statue":0,
        "create_at":6,"balance":250.5,"parent":0,"is_proxy":true,"real_port":3,"coin":1,"fun":2,"notice":true,
        "email":"a@b.c","tr_api":"k","tr_sec":"s","ai_id":"i","ai_key":"k2","ai_sec":"s2","during":9,"gpt":"g"})");
    expectRoundTrips<CompanyConfigModel>(R"({"call_video_max":30,"call_video_min":15,"call_voice_max":40,
        "call_voice_min":10,"maintenance":{"like":true,"interval":[60,120]},"risk_block":true})");
    expectRoundTrips<BusConfigModel>(R"({"mute":["a"],"pin":["b"],"host_chats":{"chats:1":["a","b"]},
        "all_chats":["a","b","c"],"group_pin":["g"],"all_group_chats":["g","h"],"group_chats":{"wsChatGroup:1":["g"]}})");
    expectRoundTrips<CountryModel>(R"({"id":7,"name_en":"American Samoa","name_cn":"美属萨摩亚","code_en":"AS",
        "code":1684,"time_diff":-19,"longitude":-170.13,"latitude":-14.27})");
    expectRoundTrips<HelpModel>(R"({"id":2,"title":"Notice","text":"# Hi","create_at":3,"lang":"en","show":false,
        "tag":"t","platform":"all","sort":4})");
    expectRoundTrips<ComfyuiItemModel>(R"({"id":11,"name":"Product photo","desc":"d"})");
    expectRoundTrips<ComfyuiWorkflowModel>(R"({"id":11,"name":"n","desc":"d","workflow":"{}","models":"[]",
        "exts":"[]","seeds":"3.inputs.seed","config":"[]","index":1,"create_at":2,"guid":"g"})");
    expectRoundTrips<BalanceModel>(R"({"id":1,"uid":2,"io":1,"cate":3,"attach":"x","money":1.5,"money_sure":1.5,
        "pre_balance":10,"balance":8.5,"statue":2,"create_at":3,"source":0})");
    expectRoundTrips<FileModel>(R"({"uid":1,"create_at":2,"did":3,"dtype":4,"ext":"png","ftype":5,"id":6,
        "md5":"0cc175b9c0f1b6a831c399e269772661","name":"a.png","path":"a/b.png","size":7,"update_at":8,
        "public":true,"tag":9,"save":"/tmp/a.png","local":true})");
    expectRoundTrips<TiktokAccountInfoModel>(R"({"id":1,"uid":2,"name":"n","following":3,"followers":4,"likes":5,"at":6})");
    expectRoundTrips<TiktokAccountVideoInfoModel>(R"({"id":1,"uid":2,"name":"n","url":"u","plays":3,"like":4,
        "comment":5,"collect":6,"at":7})");
}

TEST(ApiRecords, AbsentKeysAndFieldsTakeTheirDefaults)
{
    const CompanyModel company = Record::fromJson<CompanyModel>(MvTest::jsonObject(R"({"id":1.9,"password":"","login_last":0,
        "phone":15555550100,"statue":7,"create_at":0,"balance":3,"parent":0,"is_proxy":false})"));
    EXPECT_EQ(company.id, 1);
    EXPECT_EQ(company.realPort, 10);
    EXPECT_FALSE(company.notice);
    EXPECT_DOUBLE_EQ(company.balance, 3.0);
    // A stored company without the notification field has notifications on, read whole or streamed.
    QCborMap companyFields = Record::toCbor(company).taggedValue().toArray().at(1).toMap();
    companyFields.remove(qint64(16));
    EXPECT_TRUE(Record::fromCborFields<CompanyModel>(companyFields).notice);
    QCborStreamReader stream(companyFields.toCborValue().toCbor());
    CompanyModel streamed;
    ASSERT_TRUE(Record::readFieldsStream(stream, streamed));
    EXPECT_TRUE(streamed.notice);
    EXPECT_EQ(streamed.phone, company.phone);
    companyFields.insert(qint64(16), false);
    EXPECT_FALSE(Record::fromCborFields<CompanyModel>(companyFields).notice);
    // Of the account fields a stored company needs only its password and phone.
    QCborMap bareCompany = Record::toCbor(CompanyModel{}).taggedValue().toArray().at(1).toMap();
    for (qint64 field : {0, 2, 4, 5, 8, 9, 10})
        bareCompany.remove(field);
    bareCompany.insert(qint64(3), qint64(15555550100));
    const CompanyModel bare = Record::fromCborFields<CompanyModel>(bareCompany);
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.phone, 15555550100);
    EXPECT_EQ(bare.statue, 0);
    EXPECT_DOUBLE_EQ(bare.balance, 0.0);
    EXPECT_FALSE(bare.isProxy);
    for (qint64 field : {1, 3}) {
        QCborMap without = bareCompany;
        without.remove(field);
        EXPECT_THROW(Record::fromCborFields<CompanyModel>(without), Record::RecordError) << field;
    }

    const CountryModel country = Record::fromJson<CountryModel>(MvTest::jsonObject(R"({"name_en":"Nowhere"})"));
    EXPECT_EQ(country.id, 0);
    EXPECT_EQ(country.codeEn, QString());
    EXPECT_EQ(country.latitude, 0.0);

    const HelpModel help = Record::fromJson<HelpModel>(MvTest::jsonObject(R"({"title":"t","lang":"en"})"));
    EXPECT_TRUE(help.show);
    EXPECT_EQ(help.id, 0);

    const RespData resp = Record::fromJson<RespData>(MvTest::jsonObject(R"({"msg":"m","time":12.7})"));
    EXPECT_EQ(resp.time, 12);
    EXPECT_TRUE(resp.data.isNull());

    // Box records from before the group members and the risk switch existed.
    QCborMap bus = Record::toCbor(BusConfigModel{{QStringLiteral("m")}, {}, {}, {}, {QStringLiteral("gp")}, {}, {}})
                       .taggedValue()
                       .toArray()
                       .at(1)
                       .toMap();
    for (qint64 field : {6, 7, 8})
        bus.remove(field);
    const BusConfigModel oldBus = Record::fromCborFields<BusConfigModel>(bus);
    EXPECT_EQ(oldBus.mute, QStringList{QStringLiteral("m")});
    EXPECT_TRUE(oldBus.groupPin.isEmpty());
    EXPECT_TRUE(oldBus.groupChats.isEmpty());

    QCborMap config = Record::toCbor(CompanyConfigModel{1, 2, 3, 4, {}, true}).taggedValue().toArray().at(1).toMap();
    config.remove(qint64(11));
    EXPECT_FALSE(Record::fromCborFields<CompanyConfigModel>(config).riskBlock);

    QCborMap helpFields = Record::toCbor(HelpModel{1, QStringLiteral("t"), {}, 0, QStringLiteral("en"), true,
                                                   QStringLiteral("tag"), {}, 5})
                              .taggedValue()
                              .toArray()
                              .at(1)
                              .toMap();
    for (qint64 field : {6, 7, 8})
        helpFields.remove(field);
    const HelpModel oldHelp = Record::fromCborFields<HelpModel>(helpFields);
    EXPECT_EQ(oldHelp.tag, QString());
    EXPECT_EQ(oldHelp.sort, 0);
    helpFields.remove(qint64(5));
    EXPECT_THROW(Record::fromCborFields<HelpModel>(helpFields), Record::RecordError);
}

TEST(ApiRecords, RequiredKeysAreRequired)
{
    struct Case
    {
        const char *name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"envelope without msg", [] { Record::fromJson<RespData>(MvTest::jsonObject(R"({"data":1})")); }},
        {"company without phone",
         [] {
             Record::fromJson<CompanyModel>(MvTest::jsonObject(R"({"id":1,"password":"","login_last":0,"statue":0,"create_at":0,
                 "balance":0,"parent":0,"is_proxy":false})"));
         }},
        {"configuration without maintenance",
         [] {
             Record::fromJson<CompanyConfigModel>(
                 MvTest::jsonObject(R"({"call_video_max":1,"call_video_min":1,"call_voice_max":1,"call_voice_min":1})"));
         }},
        {"chat lists without pin",
         [] { Record::fromJson<BusConfigModel>(MvTest::jsonObject(R"({"mute":[],"host_chats":{},"all_chats":[]})")); }},
        {"article without title", [] { Record::fromJson<HelpModel>(MvTest::jsonObject(R"({"lang":"en"})")); }},
        {"balance without statue",
         [] {
             Record::fromJson<BalanceModel>(MvTest::jsonObject(R"({"id":1,"uid":2,"io":1,"cate":3,"attach":"x","money":1,
                 "money_sure":1,"pre_balance":1,"balance":1,"create_at":3,"source":0})"));
         }},
        {"workflow item without desc", [] { Record::fromJson<ComfyuiItemModel>(MvTest::jsonObject(R"({"id":1,"name":"n"})")); }},
        // The workflow records' required members must come in their own kinds, not converted.
        {"workflow item with its name as a number",
         [] { Record::fromJson<ComfyuiItemModel>(MvTest::jsonObject(R"({"id":1,"name":5,"desc":"d"})")); }},
        {"workflow item with its id as text",
         [] { Record::fromJson<ComfyuiItemModel>(MvTest::jsonObject(R"({"id":"1","name":"n","desc":"d"})")); }},
        {"workflow with its order number as text",
         [] {
             Record::fromJson<ComfyuiWorkflowModel>(MvTest::jsonObject(R"({"id":11,"name":"n","desc":"d","workflow":"{}",
                 "models":"[]","exts":"[]","seeds":"","config":"[]","index":"1","create_at":0})"));
         }},
        {"workflow with its seeds as a number",
         [] {
             Record::fromJson<ComfyuiWorkflowModel>(MvTest::jsonObject(R"({"id":11,"name":"n","desc":"d","workflow":"{}",
                 "models":"[]","exts":"[]","seeds":3,"config":"[]","index":1,"create_at":0})"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), Record::RecordError);
    }
}

TEST(ApiRecords, TypesAreRegisteredUnderTheirIds)
{
    registerRecordTypes();
    const Record::Registry &registry = Record::Registry::instance();
    const std::pair<int, const char *> types[] = {
        {23, "RespData"},      {200, "CompanyModel"}, {31, "CompanyConfigModel"}, {34, "BusConfigModel"},
        {32, "CountryModel"},  {33, "HelpModel"},     {181, "ComfyuiItemModel"},  {179, "ComfyuiWorkflowModel"},
    };
    for (const auto &[id, name] : types) {
        ASSERT_NE(registry.byId(id), nullptr) << name;
        EXPECT_EQ(registry.byId(id)->name, QLatin1String(name));
    }
}

} // namespace

namespace {

TEST(ApiRecords, DisplayTextsOfCompanyAndBalanceRecords)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    struct StatueCase
    {
        qint64 statue;
        QString text;
    };
    for (const StatueCase &c : {StatueCase{0, QStringLiteral("Normal")}, StatueCase{1, QStringLiteral("Delete")},
                                StatueCase{2, QStringLiteral("Close")}, StatueCase{3, QStringLiteral("Verify")},
                                StatueCase{7, QStringLiteral("unknown:7")}}) {
        CompanyModel company;
        company.statue = c.statue;
        EXPECT_EQ(CompanyExt::getStatue(company), c.text);
    }

    using namespace BalanceExt;
    struct BalanceCase
    {
        const char *name;
        ColouredText (*show)(const BalanceModel &);
        qint64 BalanceModel::*member;
        qint64 value;
        ColouredText expected;
    };
    const BalanceCase cases[] = {
        {"in", getIo, &BalanceModel::io, 0, {QStringLiteral("in"), Colour::Green}},
        {"out", getIo, &BalanceModel::io, 1, {QStringLiteral("out"), Colour::Red}},
        {"hand recharge", getCate, &BalanceModel::cate, 1, {QStringLiteral("Hand recharge"), Colour::Green}},
        {"SMS", getCate, &BalanceModel::cate, 3, {QStringLiteral("SMS consumption"), Colour::Red}},
        {"unknown category", getCate, &BalanceModel::cate, 9, {QString(), Colour::Red}},
        {"submitted", getStatue, &BalanceModel::statue, 0, {QStringLiteral("submitted"), Colour::Blue}},
        {"processing", getStatue, &BalanceModel::statue, 1, {QStringLiteral("processing"), Colour::BlueGrey}},
        {"fail", getStatue, &BalanceModel::statue, 3, {QStringLiteral("fail"), Colour::Red}},
        {"unknown state", getStatue, &BalanceModel::statue, -1, {QString(), Colour::Red}},
    };
    for (const BalanceCase &c : cases) {
        SCOPED_TRACE(c.name);
        BalanceModel record;
        record.*(c.member) = c.value;
        EXPECT_EQ(c.show(record), c.expected);
    }
}

} // namespace
