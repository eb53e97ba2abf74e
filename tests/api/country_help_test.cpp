// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/country_phone_api.h"
#include "api/help_api.h"
#include "model/topic.h"

#include <api_fixture.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

using CountryTest = ApiFixture;
using HelpTest = ApiFixture;

QStringList names(const QList<CountryModel> &countries)
{
    QStringList out;
    for (const CountryModel &c : countries)
        out << c.codeEn;
    return out;
}

TEST_F(CountryTest, AllCountriesFillTheBoxOncePerRun)
{
    Box &box = *MvTest::store().country;
    box.putRecord(QStringLiteral("99"), CountryModel{{}, 99, QStringLiteral("Kept"), {}, QStringLiteral("KP"), 999, 0});
    const ApiResult result = run(CountryPhoneApi::apiAllCountry(7'776'000));
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/country"));
    EXPECT_EQ(box.size(), 8);
    EXPECT_EQ(box.record<CountryModel>(QStringLiteral("7"))->code, 1684);
    EXPECT_EQ(box.record<CountryModel>(QStringLiteral("99"))->nameEn, QStringLiteral("Kept"));

    box.clear();
    nowMs += 86'400'000;
    EXPECT_TRUE(run(CountryPhoneApi::apiAllCountry(7'776'000)).ok);
    EXPECT_EQ(requestCount(), 1); // answered from the cache, and put into the box again
    EXPECT_EQ(box.size(), 7);

    box.clear();
    server->setFault(QStringLiteral("GET /country"), Fault::envelope(500, QStringLiteral("down")));
    const ApiResult failed = run(CountryPhoneApi::apiAllCountry(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(box.size(), 0);
}

TEST_F(CountryTest, CountryListsOfTheOtherCalls)
{
    signIn();
    struct Case
    {
        const char *name;
        std::function<QCoro::Task<ApiValue<QList<CountryModel>>>()> call;
        QString method;
        QString path;
        QJsonValue body;
        QStringList codes;
    };
    const QList<Case> cases = {
        {"proxy countries", [] { return CountryPhoneApi::apiAllProxyCountry(); }, QStringLiteral("GET"),
         QStringLiteral("/b/phone/country/proxy/all"), {}, {QStringLiteral("US"), QStringLiteral("GB"), QStringLiteral("VN")}},
        {"SMS countries", [] { return CountryPhoneApi::apiAllSmsCountry(); }, QStringLiteral("GET"),
         QStringLiteral("/b/phone/sms/countrys"), {}, {QStringLiteral("US"), QStringLiteral("CN"), QStringLiteral("MY")}},
        {"countries of ids", [] { return CountryPhoneApi::apiCountrys({3, std::nullopt}); }, QStringLiteral("POST"),
         QStringLiteral("/b/phone/countrys"), QJsonObject{{QStringLiteral("ids"), QJsonArray{3, QJsonValue::Null}}},
         {QStringLiteral("GB")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = run(c.call());
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(lastRequest().method, c.method);
        EXPECT_EQ(lastRequest().path, c.path);
        if (!c.body.isNull()) {
            EXPECT_EQ(bodyOf(lastRequest()), c.body);
        }
        EXPECT_EQ(names(result.value), c.codes);

        server->setFault(QStringLiteral("*"), Fault::plain(500, QStringLiteral("oops")));
        const auto failed = run(c.call());
        EXPECT_FALSE(failed.ok);
        EXPECT_TRUE(failed.value.isEmpty());
        server->clearFaults();
    }
    // An unreadable row is left out; a list with no readable row fails.
    server->setFault(QStringLiteral("GET /phone/sms/countrys"),
                     Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":[{"id":1},7]})")));
    const auto partly = run(CountryPhoneApi::apiAllSmsCountry());
    EXPECT_TRUE(partly.ok);
    EXPECT_EQ(partly.value.size(), 1);
    server->setFault(QStringLiteral("GET /phone/sms/countrys"),
                     Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":[7]})")));
    const auto bad = run(CountryPhoneApi::apiAllSmsCountry());
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.value.isEmpty());
}

TEST_F(HelpTest, ShownArticlesAreKeptInTheSettings)
{
    const auto result = run(HelpApi::apiHelps(300));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/public/helps/morvane"));
    EXPECT_EQ(result.value.size(), 3); // the hidden one too
    EXPECT_EQ(Settings::helpIds.get(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Settings::helpTitle.get(),
              (QStringList{QStringLiteral("1||Getting started||guide"), QStringLiteral("2||Service notice||notice")}));
    EXPECT_EQ(Settings::box().record<HelpModel>(Topic::helpContent(2))->tag, QStringLiteral("notice"));
    EXPECT_FALSE(Settings::box().contains(Topic::helpContent(3)));

    run(HelpApi::apiHelps(300));
    EXPECT_EQ(requestCount(), 1);

    // Another language, asked afresh; the stored articles of before stay.
    Settings::lang.set(QStringLiteral("zh"));
    EXPECT_EQ(run(HelpApi::apiHelps(0)).value.value(0).title, QStringLiteral("快速入门"));
    EXPECT_EQ(Settings::helpIds.get(), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(Settings::box().contains(Topic::helpContent(1)));

    server->state().helps.clear();
    EXPECT_TRUE(run(HelpApi::apiHelps(0)).ok);
    EXPECT_TRUE(Settings::helpIds.get().isEmpty());
    EXPECT_TRUE(Settings::helpTitle.get().isEmpty());

    Settings::helpIds.set({QStringLiteral("8")});
    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    const auto failed = run(HelpApi::apiHelps(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.value.isEmpty());
    EXPECT_EQ(Settings::helpIds.get(), QStringList{QStringLiteral("8")});
}

} // namespace
