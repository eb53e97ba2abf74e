// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "api/bus_api_service.h"
#include "generated/l10n.h"
#include "util/log/logger.h"
#include "util/store/settings_records.h"
#include "websocket/browser_devices.h"
#include "websocket/manager_socket.h"

#include <QFile>
#include <api_fixture.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

using SessionTest = ApiFixture;

TEST_F(SessionTest, SignInStoresTheSessionAndOpensTheChannel)
{
    logger().open(documents.file(QStringLiteral("log.txt")));
    const ApiResult result = run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US")));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, QStringLiteral("success"));

    const QList<Standin::LoggedRequest> calls = server->requestsTo(QStringLiteral("/b/"));
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.at(0).method, QStringLiteral("POST"));
    EXPECT_EQ(calls.at(0).path, QStringLiteral("/b/login"));
    EXPECT_EQ(bodyOf(calls.at(0)),
              QJsonObject({{QStringLiteral("phone"), DemoPhone}, {QStringLiteral("password"), digest(DemoPassword)}}));
    EXPECT_EQ(calls.at(0).header("Authorization"), QByteArray());

    const std::optional<LoginModel> user = Settings::user.find();
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(user->id, 1001);
    EXPECT_EQ(calls.at(1).path, QStringLiteral("/b/common/company_info"));
    EXPECT_EQ(calls.at(1).header("Authorization"), user->token.toUtf8());
    EXPECT_EQ(Settings::uid.get(), 1001);
    EXPECT_EQ(Settings::phone.get(), DemoPhone);
    EXPECT_EQ(Settings::password.get(), digest(DemoPassword));
    EXPECT_EQ(Settings::countryCode.get(), QStringLiteral("US"));
    EXPECT_EQ(ApiKeys::company.find()->balance, 250.5);
    EXPECT_EQ(ApiKeys::comfyui().size(), 2);
    EXPECT_EQ(Socket::instance().state(), Socket::State::Open);
    EXPECT_TRUE(waitUntil([&] { return ManagerSocket::instance().isOpen(); })) << "it reads the stored phone and digest";
    EXPECT_TRUE(waitUntil([&] { return server->openWebSockets() == 2; })) << "the client and the manager channel";
    EXPECT_TRUE(Settings::deviceUUIDRandom.get()) << "the forced device synchronisation ran once connected";
    EXPECT_EQ(screens.loadingShown, 1);
    EXPECT_EQ(screens.loadingDismissed, 1);

    logger().flush();
    QFile log(documents.file(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("\"last_login\"")) << text.constData();
    EXPECT_FALSE(text.contains(user->token.toUtf8()));
    EXPECT_FALSE(text.contains("\"token\""));
}

TEST_F(SessionTest, ChannelThatCannotOpenIsLoggedWithoutTheToken)
{
    signIn();
    const QString token = Settings::user.find()->token;
    run(Socket::instance().disconnect());
    server->state().sessions.clear(); // the back-end no longer knows the token
    logger().open(documents.file(QStringLiteral("log.txt")));
    run(Socket::instance().connect());
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    logger().flush();
    QFile log(documents.file(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Connection failed: ")) << text.constData();
    EXPECT_FALSE(text.contains(token.toUtf8()));
}

TEST_F(SessionTest, WrongPasswordStoresNothing)
{
    const ApiResult result = run(Session::instance().signIn(digest(QStringLiteral("not it")), DemoPhone, QStringLiteral("US")));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("Wrong phone number or password"));
    EXPECT_EQ(requestCount(), 1);
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_FALSE(ApiKeys::company.find().has_value());
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
}

// A sign-in whose company record cannot be read stores no session, and no later call carries its
// token.
TEST_F(SessionTest, SignInWithoutTheCompanyLeavesNoSession)
{
    server->setFault(QStringLiteral("GET /common/company_info"), Fault::envelope(500, QStringLiteral("company down")));
    const ApiResult result = run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US")));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("company down"));
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_TRUE(ApiBox::instance().getToken().isEmpty());
    server->clearFaults();
    run(BusApi::apiVersionName());
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/client/version_name")).value(0).header("Authorization"), QByteArray());
}

// A sign-in whose client channel fails after a good login call says so and leaves things as they
// were before it: nobody signed in, the last account's phone number, digest, country and chat
// histories kept, the new token forgotten, the channel closed and no synchronisation started.
TEST_F(SessionTest, SignInWhoseChannelFailsLeavesTheLastAccountAsItWas)
{
    const QString lastDigest = digest(QStringLiteral("earlier1"));
    const QStringList history{QStringLiteral("7:15555550123")};
    Settings::box().putAll({Settings::uid.entry(77), Settings::phone.entry(15555550999), Settings::password.entry(lastDigest),
                            Settings::countryCode.entry(QStringLiteral("GB")),
                            {QStringLiteral("chat_history"), history}});
    BrowserDevices::install({[](qint64) -> QCoro::Task<ApiResult> {
                                 throw std::runtime_error("device list unreadable");
                                 co_return ApiResult{};
                             },
                             [](BrowserModel) -> QCoro::Task<> { co_return; }});
    const ApiResult result = run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US")));
    BrowserDevices::install({});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("im通讯连接失败"));
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_EQ(Settings::uid.get(), 77);
    EXPECT_EQ(Settings::phone.get(), 15555550999);
    EXPECT_EQ(Settings::password.get(), lastDigest);
    EXPECT_EQ(Settings::countryCode.get(), QStringLiteral("GB"));
    EXPECT_EQ(Settings::box().get(QStringLiteral("chat_history")).toStringList(), history);
    EXPECT_TRUE(ApiBox::instance().getToken().isEmpty());
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    EXPECT_TRUE(server->requestsTo(QStringLiteral("/b/ftag/list")).isEmpty()) << "no synchronisation of the account";
}

TEST_F(SessionTest, AnAnswerWithoutIdOrPlatformsTakesTheDefaults)
{
    const QString token = server->state().openSession(1001);
    server->setFault(QStringLiteral("POST /login"),
                     Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":{"phone":15555550100,"token":"%1"}})")
                                            .arg(token)));
    ASSERT_TRUE(run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US"))).ok);
    EXPECT_EQ(Settings::user.find()->id, -1);
    EXPECT_EQ(Settings::uid.get(), -1);
    EXPECT_EQ(Settings::user.find()->open.size(), 14);
    EXPECT_TRUE(ApiKeys::comfyui().isEmpty());

    // A sign-in answer that is no login record fails without storing anything.
    Settings::user.remove();
    server->setFault(QStringLiteral("POST /login"), Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":[]})")));
    const ApiResult bad = run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US")));
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.msg, S::netBadAnswer()) << "a sentence, no record name";
    EXPECT_FALSE(Settings::user.find().has_value());
}

TEST_F(SessionTest, SignOutUploadsTheChatListsThenEndsTheSession)
{
    signIn();
    const QString token = Settings::user.find()->token;
    Settings::box().put(QStringLiteral("chat_mute"), QStringList{QStringLiteral("a@c.us")});
    Settings::box().put(QStringLiteral("chats:7"), QStringList{QStringLiteral("b@c.us")});
    Settings::box().put(QStringLiteral("wsChatGroup:7"), QStringList{QStringLiteral("g@g.us")});

    const ApiResult result = run(Session::instance().signOut());
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    EXPECT_EQ(result.msg, QStringLiteral("Signed out"));
    ASSERT_EQ(requestCount(), 2);
    const Standin::LoggedRequest upload = server->requests().at(0);
    EXPECT_EQ(upload.path, QStringLiteral("/b/common/bconfig/update"));
    const QJsonObject config = bodyOf(upload).toObject();
    EXPECT_EQ(config.value(QStringLiteral("mute")), QJsonArray{QStringLiteral("a@c.us")});
    EXPECT_EQ(config.value(QStringLiteral("host_chats")),
              QJsonObject({{QStringLiteral("chats:7"), QJsonArray{QStringLiteral("b@c.us")}}}));
    EXPECT_EQ(config.value(QStringLiteral("group_chats")),
              QJsonObject({{QStringLiteral("wsChatGroup:7"), QJsonArray{QStringLiteral("g@g.us")}}}));
    EXPECT_EQ(config.value(QStringLiteral("pin")), QJsonArray());

    const Standin::LoggedRequest signOut = server->requests().at(1);
    EXPECT_EQ(signOut.method, QStringLiteral("POST"));
    EXPECT_EQ(signOut.path, QStringLiteral("/b/common/loginout"));
    EXPECT_TRUE(signOut.body.isEmpty());
    EXPECT_EQ(signOut.header("Authorization"), token.toUtf8());

    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_EQ(Settings::uid.get(), 1001); // kept for the next sign-in's form
    EXPECT_TRUE(ApiBox::instance().getToken().isEmpty());
    EXPECT_EQ(MvTest::store().resp->size(), 0);
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    EXPECT_TRUE(waitUntil([&] { return server->openWebSockets() == 1; })) << "the manager channel stays: it is the computer's";
    EXPECT_TRUE(ManagerSocket::instance().isOpen());
}

TEST_F(SessionTest, FailedSignOutStillLeavesNobodySignedIn)
{
    signIn();
    server->setFault(QStringLiteral("POST /common/loginout"), Fault::envelope(500, QStringLiteral("busy")));
    const ApiResult result = run(Session::instance().signOut());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("busy"));
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_EQ(Socket::instance().state(), Socket::State::Open);
}

TEST_F(SessionTest, ASecondAccountSeesNoneOfTheFirstOnesAnswers)
{
    signIn();
    ASSERT_EQ(run(BusApi::apiCompanyInfo(3600)).value->id, 1001);
    ASSERT_TRUE(run(Session::instance().signOut()).ok);

    signIn(SubPhone, SubPassword);
    EXPECT_EQ(ApiKeys::parent.find()->id, 1001);
    const auto company = run(BusApi::apiCompanyInfo(3600));
    ASSERT_TRUE(company.ok);
    EXPECT_EQ(company.value->id, 1002);
    EXPECT_EQ(ApiKeys::company.find()->id, 1002);
    // The fixture empties the cache after each sign-in: the answer is the back-end's, for the second account.
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(SessionTest, RegistrationAndPasswordResetWithSmsCodes)
{
    const qint64 phone = 8613800138000;
    const QString device = QStringLiteral("device-1");
    struct Step
    {
        const char *name;
        std::function<QCoro::Task<ApiResult>()> call;
        QString path;
        QJsonObject body;
        bool ok;
        QString msg;
    };
    QString code;
    qint64 newId = 0;
    const auto registration = [&](QString smsCode) -> QCoro::Task<ApiResult> {
        const ApiValue<qint64> reg = co_await BusApi::apiCompanyReg(smsCode, digest(QStringLiteral("first")), phone);
        newId = reg.value;
        co_return ApiResult{reg.ok, reg.msg};
    };
    const QList<Step> steps = {
        {"code for a registered phone", [&] { return BusApi::apiRequestSms(device, DemoPhone); }, QStringLiteral("/b/sms"),
         {{QStringLiteral("phone"), DemoPhone}, {QStringLiteral("device"), device}}, false,
         QStringLiteral("This phone number is already registered")},
        {"code for a new phone", [&] { return BusApi::apiRequestSms(device, phone); }, QStringLiteral("/b/sms"),
         {{QStringLiteral("phone"), phone}, {QStringLiteral("device"), device}}, true,
         QStringLiteral("The verification code was sent")},
        {"wrong code", [&] { return registration(QStringLiteral("9x9x")); }, QStringLiteral("/b/reg"),
         {{QStringLiteral("phone"), phone}, {QStringLiteral("code"), QStringLiteral("9x9x")},
          {QStringLiteral("password"), digest(QStringLiteral("first"))}},
         false, QStringLiteral("Wrong verification code")},
        {"registration", [&] { return registration(code); }, QStringLiteral("/b/reg"), {}, true, QString()},
        {"reset code", [&] { return BusApi::apiRequestSmsChange(device, phone); }, QStringLiteral("/b/sms_change"),
         {{QStringLiteral("phone"), phone}, {QStringLiteral("device"), device}}, true,
         QStringLiteral("The verification code was sent")},
        {"reset", [&] { return BusApi::apiCompanyPwdReset(code, digest(QStringLiteral("second")), phone); },
         QStringLiteral("/b/pwdReset"), {}, true, QString()},
        {"reset code for an unknown phone", [&] { return BusApi::apiRequestSmsChange(device, 1); },
         QStringLiteral("/b/sms_change"), {{QStringLiteral("phone"), 1}, {QStringLiteral("device"), device}}, false,
         QStringLiteral("No account has this phone number")},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        code = server->state().smsCodes.value(phone);
        const ApiResult result = run(step.call());
        EXPECT_EQ(result.ok, step.ok);
        EXPECT_EQ(result.msg, step.msg);
        EXPECT_EQ(lastRequest().method, QStringLiteral("POST"));
        EXPECT_EQ(lastRequest().path, step.path);
        if (!step.body.isEmpty()) {
            EXPECT_EQ(bodyOf(lastRequest()), step.body);
        }
    }
    EXPECT_TRUE(server->state().companies.contains(newId));

    EXPECT_FALSE(run(Session::instance().signIn(digest(QStringLiteral("first")), phone, QStringLiteral("CN"))).ok);
    EXPECT_TRUE(run(Session::instance().signIn(digest(QStringLiteral("second")), phone, QStringLiteral("CN"))).ok);
    EXPECT_EQ(Settings::uid.get(), newId);

    // A failed exchange gives 0 as the new id.
    server->setFault(QStringLiteral("POST /reg"), Fault::envelope(500, QStringLiteral("down")));
    const ApiValue<qint64> failed = run(BusApi::apiCompanyReg(code, digest(QStringLiteral("x")), phone));
    EXPECT_EQ(failed.value, 0);
    EXPECT_EQ(failed.msg, QStringLiteral("down"));
}

} // namespace
