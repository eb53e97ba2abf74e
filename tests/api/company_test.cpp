// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_company.h"

#include <api_fixture.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class CompanyTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QJsonObject demoCompany() { return *server->state().company(1001); }
};

TEST_F(CompanyTest, ChangeCallsSendTheirRequestAndChangeTheCompany)
{
    struct Case
    {
        const char *name;
        std::function<QCoro::Task<ApiResult>()> call;
        QString path;
        QJsonValue body; // undefined: no body
        const char *member;
        QJsonValue value; // the company member afterwards
    };
    const QString newDigest = digest(QStringLiteral("changed"));
    const QList<Case> cases = {
        {"browser interval", [] { return BusApi::apiMerchantModBrowserDuring(7); },
         QStringLiteral("/bus/company/browser/during"), QJsonObject{{QStringLiteral("during"), 7}}, "during", 7},
        {"browser count", [] { return BusApi::apiMerchantModBrowserPort(3); },
         QStringLiteral("/bus/company/browser/port"), QJsonObject{{QStringLiteral("port"), 3}}, "real_port", 3},
        {"notice off", [] { return BusApi::apiMerchantModNotice(false); }, QStringLiteral("/bus/company/notice/false"),
         QJsonValue::Undefined, "notice", false},
        {"e-mail", [] { return BusApi::apiMerchantModEmail(QStringLiteral("ops@example.com")); },
         QStringLiteral("/bus/company/email"), QJsonObject{{QStringLiteral("email"), QStringLiteral("ops@example.com")}},
         "email", QStringLiteral("ops@example.com")},
        {"translation keys", [] { return BusApi::apiMerchantModTran(QStringLiteral("k1"), QStringLiteral("s1")); },
         QStringLiteral("/bus/company/tran"),
         QJsonObject{{QStringLiteral("tkey"), QStringLiteral("k1")}, {QStringLiteral("tsec"), QStringLiteral("s1")}},
         "tr_sec", QStringLiteral("s1")},
        {"face-recognition keys",
         [] {
             return BusApi::apiMerchantModAi(QStringLiteral("g"), QStringLiteral("app"), QStringLiteral("k"),
                                             QStringLiteral("s"));
         },
         QStringLiteral("/bus/company/ai"),
         QJsonObject{{QStringLiteral("tkey"), QStringLiteral("k")},
                     {QStringLiteral("tsec"), QStringLiteral("s")},
                     {QStringLiteral("tid"), QStringLiteral("app")},
                     {QStringLiteral("gpt"), QStringLiteral("g")}},
         "ai_id", QStringLiteral("app")},
        {"own password", [newDigest] { return BusApi::apiMerchantSelfModPwd(newDigest); },
         QStringLiteral("/common/merchant/self/pwd"), QJsonObject{{QStringLiteral("password"), newDigest}}, "id", 1001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ApiResult result = run(c.call());
        EXPECT_TRUE(result.ok) << result.msg.toStdString();
        EXPECT_EQ(result.msg, QStringLiteral("success"));
        EXPECT_EQ(lastRequest().method, QStringLiteral("POST"));
        EXPECT_EQ(lastRequest().path, apiPath(c.path));
        if (c.body.isUndefined()) {
            EXPECT_TRUE(lastRequest().body.isEmpty());
        } else {
            EXPECT_EQ(bodyOf(lastRequest()), c.body);
        }
        EXPECT_EQ(demoCompany().value(QLatin1String(c.member)), c.value);

        server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
        const ApiResult failed = run(c.call());
        EXPECT_FALSE(failed.ok);
        EXPECT_EQ(failed.msg, QStringLiteral("down"));
        server->clearFaults();
    }
    EXPECT_EQ(server->state().accountByPhone(DemoPhone)->passwordDigest, newDigest);

    ASSERT_TRUE(run(BusApi::apiMerchantDelete()).ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/merchant/delete"));
    EXPECT_FALSE(server->state().companies.contains(1001));
}

TEST_F(CompanyTest, CompanyRecordIsStoredEvenFromTheCache)
{
    const auto fresh = run(BusApi::apiCompanyInfo(0));
    ASSERT_TRUE(fresh.ok);
    EXPECT_EQ(lastRequest().method, QStringLiteral("GET"));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/company_info"));
    EXPECT_EQ(fresh.value->id, 1001);
    EXPECT_EQ(fresh.value->realPort, 10);
    EXPECT_EQ(requestCount(), 1);

    ApiKeys::company.remove();
    nowMs += 1000; // stored second + 1 s: still served from the cache
    const auto cached = run(BusApi::apiCompanyInfo(1));
    EXPECT_TRUE(cached.ok);
    EXPECT_EQ(requestCount(), 1);
    EXPECT_EQ(ApiKeys::company.find()->id, 1001);

    nowMs += 1000;
    run(BusApi::apiCompanyInfo(1));
    EXPECT_EQ(requestCount(), 2);

    // A failed exchange leaves the stored record as it was.
    server->setFault(QStringLiteral("GET /common/company_info"), Fault::envelope(500, QStringLiteral("down")));
    server->state().company(1001)->insert(QStringLiteral("balance"), 1.0);
    const auto failed = run(BusApi::apiCompanyInfo(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.value.has_value());
    EXPECT_EQ(ApiKeys::company.find()->balance, 250.5);

    const auto parent = run(BusApi::apiParentInfo());
    EXPECT_FALSE(parent.ok);
    EXPECT_EQ(parent.msg, QStringLiteral("This company has no parent company"));
}

// The company's service secrets reach the caller and the forms of this run, but neither the stored
// company record nor the response cache on disk; a repeat within the cache age is still served
// without asking the back-end, and signing out forgets them.
TEST_F(CompanyTest, CompanySecretsStayInMemory)
{
    QJsonObject &company = *server->state().company(1001);
    company.insert(QStringLiteral("tr_sec"), QStringLiteral("tr-secret"));
    company.insert(QStringLiteral("ai_key"), QStringLiteral("ai-key"));
    company.insert(QStringLiteral("ai_sec"), QStringLiteral("ai-secret"));
    company.insert(QStringLiteral("gpt"), QStringLiteral("ai-service-credential"));
    const auto fresh = run(BusApi::apiCompanyInfo(5));
    ASSERT_TRUE(fresh.ok);
    EXPECT_EQ(fresh.value->trSec, QStringLiteral("tr-secret"));
    const CompanyModel stored = *ApiKeys::company.find();
    EXPECT_TRUE(stored.trSec.isEmpty() && stored.aiKey.isEmpty() && stored.aiSec.isEmpty() && stored.gpt.isEmpty());
    EXPECT_EQ(stored.trApi, fresh.value->trApi);
    const CompanyModel filled = CompanySecrets::withSecrets(stored);
    EXPECT_EQ(filled.trSec, QStringLiteral("tr-secret"));
    EXPECT_EQ(filled.aiKey, QStringLiteral("ai-key"));
    EXPECT_EQ(filled.aiSec, QStringLiteral("ai-secret"));
    EXPECT_EQ(filled.gpt, QStringLiteral("ai-service-credential"));
    CompanyModel other = stored;
    other.id = 1002;
    EXPECT_TRUE(CompanySecrets::withSecrets(other).trSec.isEmpty()) << "another company gets none";

    for (const QString &key : MvTest::store().resp->keys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(MvTest::store().resp->get(key).toString().contains(QLatin1String("secret")));
    }
    const int asked = requestCount();
    nowMs += 1000;
    const auto cached = run(BusApi::apiCompanyInfo(5));
    ASSERT_TRUE(cached.ok);
    EXPECT_EQ(requestCount(), asked);
    EXPECT_EQ(cached.value->aiSec, QStringLiteral("ai-secret"));

    for (const char *path : {"/common/company_info", "/common/parent/info", "/common/sub/list/1/20",
                             "/bus/wa_api/account/list"}) {
        EXPECT_TRUE(ApiBox::keptInMemory(QString::fromLatin1(path))) << path;
    }
    EXPECT_FALSE(ApiBox::keptInMemory(QStringLiteral("/common/company_infos")));
    EXPECT_FALSE(ApiBox::keptInMemory(QStringLiteral("/common/config")));

    Session::instance().end();
    EXPECT_TRUE(CompanySecrets::withSecrets(stored).trSec.isEmpty());
}

TEST_F(CompanyTest, ConfigurationsAreReadFromTheirTextAndWrittenBack)
{
    const auto config = run(BusApi::apiCompanyConfig(0));
    ASSERT_TRUE(config.ok) << config.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/config"));
    EXPECT_EQ(config.value->callVideoMax, 30);

    CompanyConfigModel changed = *config.value;
    changed.callVideoMax = 45;
    changed.maintenance.values = QJsonObject{{QStringLiteral("like"), true}};
    const auto update = run(BusApi::apiCompanyConfigUpdate(changed));
    ASSERT_TRUE(update.ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/config/update"));
    EXPECT_EQ(bodyOf(lastRequest()), Record::toJson(changed));
    EXPECT_EQ(update.value, QJsonValue(Record::toJson(changed)));
    EXPECT_EQ(run(BusApi::apiCompanyConfig(0)).value, changed);

    BusConfigModel chats;
    chats.pin = {QStringLiteral("a@c.us")};
    chats.hostChats = {{QStringLiteral("chats:1"), {QStringLiteral("a@c.us")}}};
    ASSERT_TRUE(run(BusApi::apiBusConfigUpdate(chats)).ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/bconfig/update"));
    nowMs += 301'000; // past the answer the sign-in's synchronisation cached
    const auto busConfig = run(BusApi::apiBusConfig());
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/bconfig"));
    EXPECT_EQ(busConfig.value, chats);

    struct Case
    {
        const char *name;
        QString text;
        bool ok;
        QString msg;
    };
    const Case cases[] = {
        {"no configuration", QStringLiteral("[]"), false, QStringLiteral("not found config")},
        {"two configurations",
         QStringLiteral(R"([{"call_video_max":1,"call_video_min":1,"call_voice_max":1,"call_voice_min":1,"maintenance":{}},)"
                        R"({"call_video_max":2,"call_video_min":2,"call_voice_max":2,"call_voice_min":2,"maintenance":{}}])"),
         true, QStringLiteral("success")},
        {"not JSON", QStringLiteral("[{"), false, {}},
        {"a record missing a key", QStringLiteral(R"([{"call_video_max":1}])"), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->state().companyConfig.insert(1001, c.text);
        const auto result = run(BusApi::apiCompanyConfig(0));
        EXPECT_EQ(result.ok, c.ok);
        if (!c.msg.isEmpty()) {
            EXPECT_EQ(result.msg, c.msg);
        }
        EXPECT_EQ(result.ok, result.value.has_value());
        if (result.ok) {
            EXPECT_EQ(result.value->callVideoMax, 1);
        }
    }
}

} // namespace
