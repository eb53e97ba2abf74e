// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_wa.h"
#include "api/whatsapp_api.h"
#include "model/record_json_text.h"
#include "util/log/logger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <call_table.h>
#include <temp_folder.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class WhatsappApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }
};

TEST_F(WhatsappApiTest, EveryCallSendsItsRequestAndReadsItsRows)
{
    using namespace WhatsappApi;
    WsMessageTemplateModel changed;
    changed.id = 2;
    changed.title = QStringLiteral("Prices");
    changed.content = QStringLiteral("{}");
    WaAccount account;
    account.name = QStringLiteral("New");
    account.originId = QStringLiteral("org-9");
    account.apikey = QStringLiteral("k");
    account.apipwd = QStringLiteral("p");
    WaNumber number;
    number.waId = 1;
    number.from = 15555550172;
    const QList<CallCase> cases = {
        {"group members", outcome([] { return apiChatGroupMemberList(501, 0); }),
         Get, QStringLiteral("/whatsapp/group/members/501"), {}, 2},
        {"groups", outcome([] { return apiWsChatGroupByNumber(302, 0); }), Get,
         QStringLiteral("/whatsapp/chat_group/302"), {}, 2},
        {"contacts", outcome([] { return apiWsDeviceAllContactByNumber(302, 0); }), Get,
         QStringLiteral("/whatsapp/device_contacts/302"), {}, 2},
        {"account settings", outcome([] { return apiWsConfig(QStringLiteral("15555550177"), 0); }),
         Get, QStringLiteral("/whatsapp/config/15555550177"), {}, 1},
        // The chat's address keeps its "@" as one encoded segment.
        {"chat history", outcome([] { return apiWsChatHistory(302, QStringLiteral("15555550188@s.whatsapp.net"), 0); }),
         Get, QStringLiteral("/whatsapp/chat_record/302/15555550188%40s.whatsapp.net"), {}, 2},
        {"business chat", outcome([] { return apiWaChatHistory(61, 0); }), Get,
         QStringLiteral("/bus/wa_api/message/list/61"), {}, 2},
        {"templates page", outcome([] { return apiWsMessageTemplateList(1); }), Get,
         QStringLiteral("/whatsapp/message_template/list/1/50"), {}, 3},
        {"templates by id", outcome([] { return apiWsMessageTemplates({3, 1}); }),
         Get, QStringLiteral("/whatsapp/message_template/list_query/3,1"), {}, 2},
        {"no template ids", outcome([] { return apiWsMessageTemplates({}); }),
         Get, QStringLiteral("/whatsapp/message_template/list_query/0"), {}, 0},
        {"template change", outcome([changed] { return apiWsMessageTemplateMod(changed); }), Post,
         QStringLiteral("/whatsapp/message_template/mod"), Record::toJson(changed), 0},
        {"template delete", outcome([] { return apiWsMessageTemplateDel({1}); }), Post,
         QStringLiteral("/whatsapp/message_template/delete"), QJsonObject{{QStringLiteral("ids"), QJsonArray{1}}}, 0},
        {"numbers", outcome([] { return BusApi::apiWaNumberList(1); }), Get,
         QStringLiteral("/bus/wa_api/number/list/1"), {}, 1},
        {"templates of an account", outcome([] { return BusApi::apiWaTemplateList(2); }), Get,
         QStringLiteral("/bus/wa_api/template/list/2"), {}, 1},
        {"account add", outcome([account] { return BusApi::apiWaAccountAdd(account); }), Post,
         QStringLiteral("/bus/wa_api/account/add"), Record::toJson(account), 0},
        {"number add", outcome([number] { return BusApi::apiWaNumberAdd(number); }), Post,
         QStringLiteral("/bus/wa_api/number/add"), Record::toJson(number), 0},
        {"number delete", outcome([] { return BusApi::apiWaNumberDel(12); }), Post,
         QStringLiteral("/bus/wa_api/number/del/12"), {}, 0},
        {"template add",
         outcome([] {
             WaTemplateComponents components;
             components.body.text = QStringLiteral("Autumn");
             return BusApi::apiWaTemplateAdd(QStringLiteral("MARKETING"), components, 1, QStringLiteral("en"),
                                             QStringLiteral("autumn"));
         }),
         Post, QStringLiteral("/bus/wa_api/template/add/1"),
         QJsonObject{{QStringLiteral("name"), QStringLiteral("autumn")}, {QStringLiteral("language"), QStringLiteral("en")},
                     {QStringLiteral("category"), QStringLiteral("MARKETING")},
                     {QStringLiteral("components"),
                      QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("BODY")},
                                             {QStringLiteral("text"), QStringLiteral("Autumn")},
                                             {QStringLiteral("example"), QJsonValue::Null}}}}},
         0},
        {"template sync", outcome([] { return BusApi::apiWaTemplateSync(1); }), Post,
         QStringLiteral("/bus/wa_api/template/sync/1"), {}, 0},
        {"template delete", outcome([] { return BusApi::apiWaTemplateDel(2); }), Post,
         QStringLiteral("/bus/wa_api/template/del/2"), {}, 0},
        {"send",
         outcome([] {
             WaMessageSend body;
             body.type = QStringLiteral("text");
             return BusApi::apiWaTemplateSend({QStringLiteral("15555550170"), {QStringLiteral("15555550188")}, body}, 1);
         }),
         Post, QStringLiteral("/bus/wa_api/send/1"),
         QJsonObject{{QStringLiteral("from"), QStringLiteral("15555550170")},
                     {QStringLiteral("to"), QJsonArray{QStringLiteral("15555550188")}},
                     {QStringLiteral("body"), [] {
                          WaMessageSend body;
                          body.type = QStringLiteral("text");
                          return Record::toJson(body);
                      }()}},
         0},
        {"account delete", outcome([] { return BusApi::apiWaAccountDel(2); }), Post,
         QStringLiteral("/bus/wa_api/account/del/2"), {}, 0},
    };
    expectRequests(cases);
    // The new template waited for review until the sync.
    const auto &templates = server->state().tables[QStringLiteral("wa_templates")];
    EXPECT_EQ(templates.last().value(QStringLiteral("status")).toString(), QStringLiteral("APPROVED"));

    expectFailures(cases);
}

// A history row of the wrong kinds is left out and logged without its content: the rows after it
// still show. A list none of whose rows can be read fails.
TEST_F(WhatsappApiTest, AnUnreadableHistoryRowIsLoggedAndLeftOut)
{
    const auto good = run(WhatsappApi::apiWaChatHistory(61, 0));
    ASSERT_TRUE(good.ok);
    ASSERT_EQ(good.value.size(), 2);
    QJsonObject broken = Record::toJson(good.value.at(0));
    broken.insert(QStringLiteral("uid"), QStringLiteral("not a number"));
    broken.insert(QStringLiteral("content"), QStringLiteral("private words of the chat"));
    const QJsonArray rows{Record::toJson(good.value.at(0)), broken, Record::toJson(good.value.at(1))};
    const auto answer = [](const QJsonArray &data) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("msg"), QStringLiteral("ok")}, {QStringLiteral("data"), data}})
                                     .toJson(QJsonDocument::Compact));
    };
    MvTest::TempFolder folder;
    logger().open(folder.file(QStringLiteral("log.txt")));
    server->setFault(QStringLiteral("GET /bus/wa_api/message/list/<contact>"), Fault::nonEnvelope(answer(rows)));
    const auto read = run(WhatsappApi::apiWaChatHistory(61, 0));
    ASSERT_TRUE(read.ok) << read.msg.toStdString();
    ASSERT_EQ(read.value.size(), 2);
    EXPECT_EQ(read.value.at(1).id, good.value.at(1).id);
    logger().flush();
    QFile log(logger().path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("row 1 of 3")) << text.toStdString();
    EXPECT_FALSE(text.contains("private words"));

    server->setFault(QStringLiteral("GET /bus/wa_api/message/list/<contact>"), Fault::nonEnvelope(answer({broken, 7})));
    const auto none = run(WhatsappApi::apiWaChatHistory(61, 0));
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.value.isEmpty());
    server->clearFaults();
}

// A history of thousands of messages is read on a worker: the same records, and the answer kept in
// the cache for a later call within its age.
TEST_F(WhatsappApiTest, ALargeHistoryIsReadWholeAndKeptForItsAge)
{
    QJsonArray rows;
    const QString text(200, QLatin1Char('w'));
    for (int i = 0; i < 2000; ++i)
        rows << QJsonObject{{QStringLiteral("id"), QStringLiteral("H%1").arg(i)},
                            {QStringLiteral("hid"), QStringLiteral("15555550177@s.whatsapp.net")},
                            {QStringLiteral("cid"), QStringLiteral("15555550188@s.whatsapp.net")},
                            {QStringLiteral("inout"), true},
                            {QStringLiteral("time"), 1767312000 + i},
                            {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), text}}}};
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("msg"), QStringLiteral("ok")},
                                                      {QStringLiteral("data"), rows}})
                                .toJson(QJsonDocument::Compact);
    ASSERT_GT(body.size(), 256 * 1024) << "an answer of the size read on a worker";
    server->setFault(QStringLiteral("GET /whatsapp/chat_record/<browser>/<chat>"), Fault::nonEnvelope(QString::fromUtf8(body)));
    const auto read = run(WhatsappApi::apiWsChatHistory(302, QStringLiteral("15555550188@s.whatsapp.net"), 300));
    ASSERT_TRUE(read.ok) << read.msg.toStdString();
    ASSERT_EQ(read.value.size(), 2000);
    EXPECT_EQ(read.value.at(1999).id, QStringLiteral("H1999"));
    EXPECT_EQ(read.value.at(0).conversation->text, text);

    const int requests = requestCount();
    const auto again = run(WhatsappApi::apiWsChatHistory(302, QStringLiteral("15555550188@s.whatsapp.net"), 300));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.value.size(), 2000);
    EXPECT_EQ(requestCount(), requests) << "answered from the cache";
    server->clearFaults();
}

TEST_F(WhatsappApiTest, SendAndTranslate)
{
    const ApiValue<QJsonValue> sent = run(BusApi::apiBusSendMessage(CsMsgModel{0, 300, QStringLiteral("{\"a\":1}")}));
    ASSERT_TRUE(sent.ok);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/send")));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{QStringLiteral("id"), 0}, {QStringLiteral("cmd"), 300},
                                                 {QStringLiteral("data"), QStringLiteral("{\"a\":1}")}}));
    EXPECT_EQ(sent.value.toObject().value(QStringLiteral("cmd")).toInt(), 300);

    // Line feeds travel as "<->" and come back; a carriage return stays as it is.
    const ApiResult translated = run(BusApi::apiTran(QStringLiteral("one\ntwo\r"), QStringLiteral("zh")));
    ASSERT_TRUE(translated.ok);
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{QStringLiteral("querys"), QJsonArray{QStringLiteral("one<->two\r")}},
                                                 {QStringLiteral("target"), QStringLiteral("zh")},
                                                 {QStringLiteral("chat_id"), QString()}}));
    EXPECT_EQ(translated.msg, QStringLiteral("[zh] one\ntwo\r"));

    server->setFault(QStringLiteral("POST /common/translate"), Fault::envelope(500, QStringLiteral("no quota")));
    const ApiResult failed = run(BusApi::apiTran(QStringLiteral("x"), QStringLiteral("zh")));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("no quota"));

    // An answer that holds no translation fails the call, the text untranslated.
    server->setFault(QStringLiteral("POST /common/translate"),
                     Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":{"trans_result":[]}})")));
    const ApiResult none = run(BusApi::apiTran(QStringLiteral("x"), QStringLiteral("zh")));
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.msg, QStringLiteral("ok"));
}

TEST_F(WhatsappApiTest, AccountListStoresAccountsAndAllNumbers)
{
    server->state().tables[QStringLiteral("wa_accounts")].insert(
        1, QJsonObject{{QStringLiteral("id"), 3}, {QStringLiteral("uid"), 1001}, {QStringLiteral("origin_id"), QStringLiteral("o")},
                       {QStringLiteral("name"), QStringLiteral("Middle")}, {QStringLiteral("apikey"), QStringLiteral("k")},
                       {QStringLiteral("apipwd"), QStringLiteral("p")}, {QStringLiteral("at"), 1}});
    // The middle account's numbers fail; the others' are still gathered.
    QObject::connect(server.get(), &Standin::Server::answered, server.get(), [this](const Standin::LoggedRequest &request) {
        if (request.path.endsWith(QLatin1String("/number/list/1")))
            server->setFault(QStringLiteral("GET /bus/wa_api/number/list/<account>"),
                             Fault{Fault::Kind::EnvelopeStatus, 500, QStringLiteral("down"), {}, 1});
    });
    const ApiPage<WaAccount> accounts = run(BusApi::apiWaAccountList(60));
    ASSERT_TRUE(accounts.ok);
    EXPECT_EQ(accounts.total, 3);
    const auto numberCalls = server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/number/list/")));
    ASSERT_EQ(numberCalls.size(), 3);
    EXPECT_EQ(numberCalls[1].path, apiPath(QStringLiteral("/bus/wa_api/number/list/3")));
    EXPECT_EQ(Settings::waBusinessApi.get().size(), 3);
    QVariantList numbers = Settings::waBusinessApiAllNumber.get();
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0].value<WaNumber>().id, 11);
    EXPECT_EQ(numbers[1].value<WaNumber>().id, 12);

    // From the cache: the accounts stay as stored, the numbers are gathered again.
    QObject::disconnect(server.get(), &Standin::Server::answered, nullptr, nullptr);
    server->clearFaults();
    Settings::waBusinessApi.set({});
    nowMs += 5000;
    ASSERT_TRUE(run(BusApi::apiWaAccountList(60)).ok);
    EXPECT_TRUE(Settings::waBusinessApi.get().isEmpty());
    EXPECT_EQ(Settings::waBusinessApiAllNumber.get().size(), 2);

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    const ApiPage<WaAccount> failed = run(BusApi::apiWaAccountList(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.total, 0);
    EXPECT_EQ(Settings::waBusinessApiAllNumber.get().size(), 2);
}

TEST_F(WhatsappApiTest, TemplateBoxIsKeyedByAccountAndName)
{
    const ApiPage<WaTemplate> all = run(BusApi::apiWaTemplateListAll(60));
    ASSERT_TRUE(all.ok);
    EXPECT_EQ(all.total, 2);
    Box *box = MvTest::store().waTemplate;
    EXPECT_EQ(box->keys().size(), 2); // the same name under two accounts
    EXPECT_EQ(box->record<WaTemplate>(QStringLiteral("2_spring_sale"))->tid, QStringLiteral("tpl-2"));

    // A cached answer stores nothing; a fresh one replaces the entry of the same key.
    box->clear();
    nowMs += 1000;
    EXPECT_EQ(run(BusApi::apiWaTemplateListAll(60)).total, 2);
    EXPECT_EQ(box->size(), 0);
    server->state().tables[QStringLiteral("wa_templates")][0].insert(QStringLiteral("tid"), QStringLiteral("tpl-new"));
    run(BusApi::apiWaTemplateListAll(0));
    EXPECT_EQ(box->size(), 2);
    EXPECT_EQ(box->record<WaTemplate>(QStringLiteral("1_spring_sale"))->tid, QStringLiteral("tpl-new"));
}

} // namespace
