// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "build_paths.h"
#include "download/download_host.h"
#include "large_company.h"
#include "routes/table_rows.h"
#include "server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebSocket>
#include <gtest/gtest.h>
#include <wait.h>

using Standin::Fault;

namespace {

QString demoDigest()
{
    return QString::fromLatin1(QCryptographicHash::hash("morvane2026", QCryptographicHash::Sha256).toHex());
}

// A plain HTTP client for the stand-in, without the application's client in between.
class StandinTest : public ::testing::Test
{
protected:
    void SetUp() override { server.listen(); }

    struct Answer
    {
        int status = 0;
        QJsonObject body;
    };
    Answer call(const QByteArray &method, const QString &path, const QByteArray &body = {}, const QString &token = {})
    {
        QNetworkRequest request(QUrl(server.baseUrl() + path));
        request.setRawHeader("Content-Type", "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", token.toUtf8());
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                QJsonDocument::fromJson(reply->readAll()).object()};
    }
    QString signIn()
    {
        const Answer answer = call("POST", QStringLiteral("/b/login"),
                                   QStringLiteral(R"({"phone":15555550100,"password":"%1"})").arg(demoDigest()).toUtf8());
        return answer.body.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString();
    }

    Standin::Server server;
    QNetworkAccessManager network;
};

TEST_F(StandinTest, RoutesPreferLiteralSegmentsAndMatchMethodsAmongFittingPaths)
{
    Standin::Router router;
    const auto named = [](const char *name) { return [name](Standin::RouteContext &) { return Standin::Reply::ok(QLatin1String(name)); }; };
    router.api(QStringLiteral("GET"), QStringLiteral("/group/<id>"), Standin::Access::Public, named("by id"));
    router.api(QStringLiteral("POST"), QStringLiteral("/group/tag"), Standin::Access::Public, named("tag"));
    router.api(QStringLiteral("POST"), QStringLiteral("/del/<kind>/<ids>"), Standin::Access::Public, named("del"));
    struct Case
    {
        const char *method;
        const char *path;
        QString pattern; // empty: no route
        bool wrongMethod;
        QStringList args;
    };
    const Case cases[] = {
        {"GET", "/b/group/12", QStringLiteral("/group/<id>"), false, {QStringLiteral("12")}},
        {"POST", "/b/group/tag", QStringLiteral("/group/tag"), false, {}},
        {"GET", "/b/group/tag", QStringLiteral("/group/<id>"), false, {QStringLiteral("tag")}},
        {"DELETE", "/b/group/12", {}, true, {}},
        {"POST", "/b/del/linkedin_last/", QStringLiteral("/del/<kind>/<ids>"), false,
         {QStringLiteral("linkedin_last"), QString()}},
        {"GET", "/b/group/12/more", {}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const Standin::Router::Match match =
            router.match(QLatin1String(c.method), Standin::pathParts(QLatin1String(c.path)));
        EXPECT_EQ(match.route ? match.route->pattern : QString(), c.pattern);
        EXPECT_EQ(match.wrongMethod, c.wrongMethod);
        EXPECT_EQ(match.args, c.args);
    }
}

TEST_F(StandinTest, ChecksTheDigestAndTheTokenAndLogsEveryRequest)
{
    EXPECT_EQ(call("POST", QStringLiteral("/b/login"), R"({"phone":15555550100,"password":"morvane2026"})").status, 400);
    EXPECT_EQ(call("GET", QStringLiteral("/b/common/company_info")).status, 401);
    EXPECT_EQ(call("GET", QStringLiteral("/b/common/company_info"), {}, QStringLiteral("made-up")).status, 401);
    const QString token = signIn();
    ASSERT_EQ(token.size(), 48);
    const Answer company = call("GET", QStringLiteral("/b/common/company_info"), {}, token);
    EXPECT_EQ(company.status, 200);
    EXPECT_EQ(company.body.value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toInteger(), 1001);
    EXPECT_EQ(company.body.value(QStringLiteral("data")).toObject().value(QStringLiteral("password")).toString(), QString());
    EXPECT_EQ(call("GET", QStringLiteral("/b/bus/balance/x/-1/-1/0/0/1/50"), {}, token).body.value(QStringLiteral("msg")),
              QStringLiteral("path value \"x\" is not an integer"));
    EXPECT_EQ(call("POST", QStringLiteral("/b/common/loginout"), {}, token).status, 200);
    EXPECT_EQ(call("GET", QStringLiteral("/b/common/company_info"), {}, token).status, 401);

    const Standin::LoggedRequest &last = server.requests().last();
    EXPECT_EQ(last.method, QStringLiteral("GET"));
    EXPECT_EQ(last.path, QStringLiteral("/b/common/company_info"));
    EXPECT_EQ(last.header("authorization"), token.toUtf8());
    EXPECT_EQ(last.status, 401);
    EXPECT_EQ(server.requests().size(), 8);
}

TEST_F(StandinTest, FaultsApplyToTheirRouteAsOftenAsAsked)
{
    Fault once = Fault::envelope(503, QStringLiteral("busy"));
    once.times = 1;
    server.setFault(QStringLiteral("GET /country"), once);
    const Answer faulty = call("GET", QStringLiteral("/b/country"));
    EXPECT_EQ(faulty.status, 503);
    EXPECT_EQ(faulty.body.value(QStringLiteral("msg")), QStringLiteral("busy"));
    EXPECT_EQ(call("GET", QStringLiteral("/b/country")).status, 200);
    EXPECT_EQ(call("GET", QStringLiteral("/b/client/version_name")).status, 200);
}

TEST_F(StandinTest, AcceptsTheClientChannelOnlyWithALiveToken)
{
    const auto open = [&](const QString &token) {
        QWebSocket socket;
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/b/chat/merchant/%2").arg(server.port()).arg(token)));
        QEventLoop loop;
        QObject::connect(&socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        const bool connected = socket.state() == QAbstractSocket::ConnectedState;
        const int count = server.openWebSockets();
        socket.close();
        return std::pair(connected, count);
    };
    EXPECT_EQ(open(QStringLiteral("nobody")), std::pair(false, 0));
    EXPECT_EQ(server.requests().last().status, 401);
    EXPECT_EQ(open(signIn()), std::pair(true, 1));
}

TEST(StandinProgram, RunsOnItsOwnAndAnswersALoginMadeWithCurl)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty())
        GTEST_SKIP() << "curl is not installed";
    QProcess standin;
    standin.start(MvTest::binFolder() + QStringLiteral("/morvane-standin"), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(standin.waitForReadyRead(10000));
    const QString banner = QString::fromUtf8(standin.readLine());
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(banner);
    ASSERT_TRUE(port.hasMatch()) << banner.toStdString();

    QProcess client;
    client.start(curl, {QStringLiteral("-s"), QStringLiteral("-X"), QStringLiteral("POST"), QStringLiteral("-H"),
                        QStringLiteral("Content-Type: application/json"), QStringLiteral("-d"),
                        QStringLiteral(R"({"phone":15555550100,"password":"%1"})").arg(demoDigest()),
                        QStringLiteral("http://127.0.0.1:%1/b/login").arg(port.captured(1))});
    ASSERT_TRUE(client.waitForFinished(10000));
    const QJsonObject answer = QJsonDocument::fromJson(client.readAllStandardOutput()).object();
    standin.kill();
    standin.waitForFinished();
    EXPECT_EQ(answer.value(QStringLiteral("msg")), QStringLiteral("success"));
    EXPECT_EQ(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toInteger(), 1001);
    EXPECT_FALSE(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("token")).toString().isEmpty());
}

} // namespace

namespace {

// Helper programs missing from the programs folder are told by name, not packed silently as
// scripts that do nothing.
TEST(StandinDownloads, MissingProgramsAreWarnedOfByName)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    QTemporaryDir archives;
    QTemporaryDir programs;
    const Standin::DownloadHost host(archives.path(), programs.path());
    qInstallMessageHandler(before);
    const QStringList expected{QStringLiteral("pb"), QStringLiteral("robot"), QStringLiteral("browser"),
                               QStringLiteral("srs"), QStringLiteral("ornis")};
    EXPECT_EQ(host.missingPrograms(), expected);
    ASSERT_EQ(warnings.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(warnings.at(i).contains(QLatin1Char('"') + expected.at(i) + QLatin1Char('"'))) << warnings.at(i).toStdString();
}

// The console never shows what a channel path carries: a session token, a phone number, a digest.
TEST(StandinConsole, ChannelPathsAreMasked)
{
    struct Case
    {
        const char *path;
        const char *shown;
    };
    const Case cases[] = {
        {"/b/manager/15555550100/1d2a7ff0c82a8be1c6a3d4eb645cdf85/device-1/ws/client", "/b/manager/***"},
        {"/b/chat/merchant/secret-token", "/b/chat/merchant/***"},
        {"/b/common/company_info", "/b/common/company_info"},
        {"/b/managers/list", "/b/managers/list"},
    };
    for (const Case &c : cases) {
        Standin::LoggedRequest request;
        request.path = QString::fromLatin1(c.path);
        EXPECT_EQ(Standin::shownPath(request), QString::fromLatin1(c.shown)) << c.path;
    }
}

// A device's contacts and a contact's picture follow every kind of change to the contacts, made
// after they were last read.
TEST_F(StandinTest, ADeletedBatchJobsIdIsNeverHandedOutAgain)
{
    const QString token = signIn();
    const auto add = [&] {
        return call("POST", QStringLiteral("/b/task/time_task/add"), R"({"task_id": 13, "name": "again"})", token)
            .body.value(QStringLiteral("data")).toInteger();
    };
    const qint64 first = add();
    ASSERT_GT(first, 0);
    ASSERT_EQ(call("POST", QStringLiteral("/b/task/time_task/del/%1").arg(first), {}, token).status, 200);
    // The newest job gone, a back-end still numbers the next one after it.
    EXPECT_EQ(add(), first + 1);
}

TEST_F(StandinTest, ContactsAndPicturesFollowTheirTableAfterEveryChange)
{
    using namespace Standin;
    const QString token = signIn();
    const QString contacts = QStringLiteral("device_contacts");
    const auto names = [&] {
        QStringList out;
        for (const QJsonValue &row : call("GET", QStringLiteral("/b/whatsapp/device_contacts/302"), {}, token)
                                         .body.value(QStringLiteral("data")).toArray())
            out << row[QStringLiteral("name")].toString();
        return out;
    };
    const auto pictured = [&](const char *number) {
        return call("GET", QStringLiteral("/static/avatar/%1.png").arg(QLatin1String(number))).status == 200;
    };
    LoggedRequest request;
    RouteContext c{request, {}, {}, 1001, server.state()};
    ASSERT_TRUE(names().contains(QStringLiteral("Ana")));
    ASSERT_FALSE(pictured("15555550188"));
    ASSERT_FALSE(pictured("15555550189"));

    struct Case
    {
        const char *change;
        std::function<void()> make;
        bool anaListed, anaPictured, tomPictured;
    };
    const Case cases[] = {
        {"a row edited in place", [&] { Rows::find(c, contacts, 1)->insert(QStringLiteral("avatar"), true); },
         true, true, false},
        {"a row moved to another device",
         [&] { Rows::find(c, contacts, 1)->insert(QStringLiteral("browser_id"), 303); }, false, true, false},
        {"a row added", [&] {
             Rows::insert(c, contacts, {{QStringLiteral("name"), QStringLiteral("Ana")},
                                        {QStringLiteral("browser_id"), 302}, {QStringLiteral("number"), qint64(15555550188)},
                                        {QStringLiteral("avatar"), true}});
         }, true, true, false},
        {"a row put in by hand", [&] {
             Rows::table(server.state(), contacts) << QJsonObject{{QStringLiteral("uid"), 1001},
                                                                  {QStringLiteral("number"), qint64(15555550189)},
                                                                  {QStringLiteral("avatar"), true}};
         }, true, true, true},
        {"rows removed", [&] {
             Rows::table(server.state(), contacts).removeIf([](const QJsonObject &row) {
                 return row[QStringLiteral("name")].toString() == QStringLiteral("Ana");
             });
         }, false, false, true},
    };
    for (const Case &k : cases) {
        k.make();
        EXPECT_EQ(names().contains(QStringLiteral("Ana")), k.anaListed) << k.change;
        EXPECT_EQ(pictured("15555550188"), k.anaPictured) << k.change;
        EXPECT_EQ(pictured("15555550189"), k.tomPictured) << k.change;
    }
}

// A WhatsApp message pushed to the clients, and one the client sent, stay in their chat's history,
// each once: a later read of the chat finds them. A message no device holds is not kept.
TEST_F(StandinTest, PushedAndSentMessagesStayInTheirChatsHistory)
{
    const QString token = signIn();
    const QString chat = QStringLiteral("/b/whatsapp/chat_record/302/15555550188@s.whatsapp.net");
    const auto ids = [&] {
        QStringList out;
        for (const QJsonValue &m : call("GET", chat, {}, token).body.value(QStringLiteral("data")).toArray())
            out << m[QStringLiteral("id")].toString();
        return out;
    };
    const auto message = [](const char *id, const char *host, bool incoming) {
        return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                                                           {QStringLiteral("hid"), QLatin1String(host)},
                                                           {QStringLiteral("cid"), QStringLiteral("15555550188@s.whatsapp.net")},
                                                           {QStringLiteral("inout"), incoming},
                                                           {QStringLiteral("mtype"), 0},
                                                           {QStringLiteral("time"), 1767313100},
                                                           {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("Hi")}}}})
                                     .toJson(QJsonDocument::Compact));
    };
    const auto command = [](const QString &data) {
        return QJsonDocument(QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("cmd"), 300}, {QStringLiteral("data"), data}})
            .toJson(QJsonDocument::Compact);
    };
    const QStringList before = ids();
    const QByteArray pushed = command(message("PUSHED1", "15555550177@s.whatsapp.net", true));
    ASSERT_EQ(call("POST", QStringLiteral("/standin/push"), pushed).status, 200);
    ASSERT_EQ(call("POST", QStringLiteral("/standin/push"), pushed).status, 200);
    EXPECT_EQ(ids(), before + QStringList{QStringLiteral("PUSHED1")}) << "kept, once";
    ASSERT_EQ(call("POST", QStringLiteral("/b/common/send"), command(message("SENT1", "15555550177@s.whatsapp.net", false)), token).status, 200);
    const QStringList both{QStringLiteral("PUSHED1"), QStringLiteral("SENT1")};
    EXPECT_EQ(ids(), before + both);
    ASSERT_EQ(call("POST", QStringLiteral("/standin/push"), command(message("NOBODY", "999@s.whatsapp.net", true))).status, 200);
    EXPECT_EQ(ids().size(), before.size() + 2);
}

// The demo keeps its sessions in a file: a stand-in started anew on it takes the tokens issued
// before (the file holds only their digests, for the user alone), and a sign-out ends one.
TEST(StandinSessions, OutliveARestartThroughTheirFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sessions.json"));
    const QJsonObject data = Standin::State::demoData();
    QString token;
    {
        Standin::State first(data);
        first.keepSessionsIn(file);
        token = first.openSession(1001);
        EXPECT_EQ(first.sessionCompany(token), 1001);
    }
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains(token.toUtf8())) << "the token itself is not written";
    EXPECT_EQ(saved.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    Standin::State fresh(data);
    EXPECT_EQ(fresh.sessionCompany(token), 0) << "without the file a fresh stand-in knows none";
    Standin::State second(data);
    second.keepSessionsIn(file);
    EXPECT_EQ(second.sessionCompany(token), 1001);
    EXPECT_EQ(second.sessionCompany(QStringLiteral("made-up")), 0);
    second.closeSession(token);
    Standin::State third(data);
    third.keepSessionsIn(file);
    EXPECT_EQ(third.sessionCompany(token), 0) << "signed out for good";

    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a session list");
    broken.close();
    Standin::State fourth(data);
    fourth.keepSessionsIn(file);
    EXPECT_EQ(fourth.sessionCompany(token), 0);
    EXPECT_FALSE(fourth.openSession(1001).isEmpty());
}

// The website seats' pictures the demo names are the stand-in's own: their addresses are given
// and the pictures served.
TEST_F(StandinTest, TheDemoSeatsPicturesAreServed)
{
    const QString token = signIn();
    for (const char *name : {"a.png", "b.png"}) {
        const Answer address = call("GET", QStringLiteral("/b/resource/url2/%1").arg(QLatin1String(name)), {}, token);
        ASSERT_EQ(address.status, 200) << name;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address.body.value(QStringLiteral("data")).toString())));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << name;
        EXPECT_TRUE(reply->readAll().startsWith("\x89PNG")) << name;
    }
    EXPECT_EQ(call("GET", QStringLiteral("/b/resource/url2/c.png"), {}, token).status, 404);
}

// The large company adds its rows to the demo company's, the same rows at every run.
TEST(StandinLargeCompany, GrowsTheDemoCompanyByItsCounts)
{
    using namespace Standin::LargeCompany;
    Size size;
    EXPECT_FALSE(sizeNamed(QStringLiteral("huge"), &size));
    ASSERT_TRUE(sizeNamed(QStringLiteral("tenth"), &size));
    EXPECT_EQ(size.browsers, 500);
    const QJsonObject demo = Standin::State::demoData();
    const QJsonObject grown = grow(demo, size);
    EXPECT_EQ(grown, grow(demo, size));
    EXPECT_FALSE(grown.contains(QStringLiteral("demo_run")));
    const auto added = [&](const char *table) {
        const QString name = QLatin1String(table);
        return grown[QStringLiteral("tables")][name].toArray().size() - demo[QStringLiteral("tables")][name].toArray().size();
    };
    EXPECT_EQ(added("browsers"), size.browsers);
    EXPECT_EQ(added("androids"), size.phones);
    EXPECT_EQ(added("labels"), size.labels);
    EXPECT_EQ(added("contact_groups"), size.categories);
    EXPECT_EQ(added("device_contacts"), size.contacts);
    EXPECT_EQ(added("ws_messages"), size.chats + size.longChat);
    EXPECT_EQ(added("timer_tasks"), size.jobs);
    EXPECT_EQ(added("collected_rows"), size.collected);
    EXPECT_EQ(added("im_users"), size.conversations);
    EXPECT_EQ(added("website_visitors"), size.visitors);
    EXPECT_EQ(added("fb_group_chats"), size.groupChats);
    // One device in ten a WhatsApp one, one in five a Facebook one; three chats of each group.
    QHash<qint64, int> platforms;
    for (const QJsonValue &d : grown[QStringLiteral("tables")][QStringLiteral("browsers")].toArray())
        if (d[QStringLiteral("id")].toInteger() >= 100000)
            ++platforms[d[QStringLiteral("target")].toInteger()];
    EXPECT_EQ(platforms.size(), 10);
    EXPECT_EQ(platforms.value(1), size.browsers / 10);
    EXPECT_EQ(platforms.value(2), size.browsers / 5);
    // The first WhatsApp device holds a company line's address book and the long chat; the other
    // contacts, with the chats of one message and a burst's senders, are spread over the others.
    QHash<qint64, int> perDevice;
    QHash<qint64, qint64> deviceOfNumber;
    for (const QJsonValue &c : grown[QStringLiteral("tables")][QStringLiteral("device_contacts")].toArray())
        if (c[QStringLiteral("id")].toInteger() >= 400000) {
            ++perDevice[c[QStringLiteral("browser_id")].toInteger()];
            deviceOfNumber.insert(c[QStringLiteral("number")].toInteger(), c[QStringLiteral("browser_id")].toInteger());
        }
    EXPECT_EQ(perDevice.value(100000), size.firstDevice);
    EXPECT_EQ(perDevice.size(), size.browsers / 10);
    QSet<qint64> burstDevices;
    QSet<qint64> burstChats;
    for (int j = 0; j < 2000; ++j) {
        const BurstContact sender = burstContact(size, j);
        EXPECT_EQ(deviceOfNumber.value(sender.number), sender.device) << j;
        burstDevices.insert(sender.device);
        burstChats.insert(sender.number);
    }
    EXPECT_EQ(burstChats.size(), 2000);
    EXPECT_EQ(burstDevices.size(), size.browsers / 10);
    qsizetype longChat = 0;
    for (const QJsonValue &m : grown[QStringLiteral("tables")][QStringLiteral("ws_messages")].toArray())
        if (m[QStringLiteral("id")].toString().startsWith(QLatin1String("LL"))) {
            EXPECT_EQ(m[QStringLiteral("device_id")].toInteger(), 100000);
            ++longChat;
        }
    EXPECT_EQ(longChat, size.longChat);
    QSet<QString> groups;
    for (const QJsonValue &c : grown[QStringLiteral("tables")][QStringLiteral("fb_group_chats")].toArray())
        groups.insert(c[QStringLiteral("group_name")].toString());
    EXPECT_EQ(groups.size(), (size.groupChats + 2) / 3 + 2); // and the demo's two
    const QStringList recipients = mailRecipients(size).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(recipients.size(), size.recipients);
    EXPECT_EQ(QSet<QString>(recipients.cbegin(), recipients.cend()).size(), size.recipients);
}

} // namespace
