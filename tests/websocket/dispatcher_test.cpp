// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_fixture.h"

#include "model/cs_msg_model.h"
#include "model/website_model.h"
#include "util/config/config.h"
#include "websocket/socket_commands.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

using namespace std::chrono_literals;

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject visitor(qint64 id, qint64 site, qint64 seat)
{
    return {{"id", id}, {"web_id", site}, {"fingerprint", "f"}, {"ip", "10.0.0.1"}, {"ua", "ua"},
            {"url", "https://shop.example/"}, {"title", "Shop"}, {"at", 1767225600}, {"online", true},
            {"user_id", seat}, {"statue", 0}};
}

QJsonObject visitorMessage(qint64 id, qint64 site, qint64 visitorId, bool fromVisitor)
{
    return {{"id", id}, {"web_id", site}, {"uid", 0}, {"visitor_id", visitorId}, {"inout", fromVisitor},
            {"message", "text||hello"}, {"at", 1767225601}};
}

// One row per command: the frames pushed, and what must hold once they are handled.
struct Row
{
    const char *name;
    std::function<void(Standin::Server &)> push;
    std::function<void()> expect;
};

class DispatcherTest : public ChannelFixture, public ::testing::WithParamInterface<Row>
{
};

TEST_P(DispatcherTest, FrameChangesItsBoxesAndKeys)
{
    GetParam().push(*server);
    settle();
    GetParam().expect();
}

const Row rows[] = {
    {"translations_stored_with_line_breaks",
     [](Standin::Server &s) {
         s.channels().push(315, R"({"to":"de","trans_result":[{"src":"Hi<->there","dst":"Hallo<->da"},{"src":"ok","dst":"gut"}]})");
     },
     [] {
         EXPECT_EQ(Settings::box().get(Topic::msgTrId("Hi\nthere", "de")).toString(), "Hallo\nda");
         EXPECT_EQ(Settings::box().get(Topic::msgTrId("ok", "de")).toString(), "gut");
     }},
    {"translation_bad_data",
     [](Standin::Server &s) {
         s.channels().push(315, "not json");
         s.channels().push(315, R"({"trans_result":[{"src":"a","dst":"b"}]})"); // no target language
     },
     [] { EXPECT_FALSE(Settings::box().contains(Topic::msgTrId("a", ""))); }},
    {"visitor_listed_and_counted",
     [](Standin::Server &s) { s.channels().push(342, json(visitor(77, 5, 0))); },
     [] {
         EXPECT_TRUE(DBUtil::instance->websiteVisitor->contains("77"));
         EXPECT_EQ(Settings::websiteVisitor(5).get(), QList<qint64>({77}));
         const auto count = Settings::box().record<WebsiteCountModel>(Topic::websiteVistorCount(5));
         ASSERT_TRUE(count.has_value());
         EXPECT_EQ(count->online, 1);
         EXPECT_EQ(count->watting, 1);
     }},
    {"visitor_bad_data",
     [](Standin::Server &s) {
         s.channels().push(342, "");
         s.channels().push(342, "[1,2]");
     },
     [] { EXPECT_EQ(DBUtil::instance->websiteVisitor->size(), 0); }},
    {"visitor_message_without_seat_waits",
     [](Standin::Server &s) {
         s.channels().push(342, json(visitor(78, 5, 0)));
         s.channels().push(343, json(visitorMessage(901, 5, 78, true)));
     },
     [] {
         EXPECT_TRUE(DBUtil::instance->websiteVisitorMessage->contains("901"));
         EXPECT_EQ(Settings::websiteVisitorMessage(78).get(), QList<qint64>({901}));
         EXPECT_EQ(Settings::wattingChat.get(), QStringList({"website,78"}));
     }},
    {"visitor_message_from_agent_does_not_wait",
     [](Standin::Server &s) {
         s.channels().push(342, json(visitor(79, 5, 0)));
         s.channels().push(343, json(visitorMessage(902, 5, 79, false)));
     },
     [] {
         EXPECT_TRUE(DBUtil::instance->websiteVisitorMessage->contains("902"));
         EXPECT_TRUE(Settings::wattingChat.get().isEmpty());
     }},
    {"visitor_message_bad_data",
     [](Standin::Server &s) {
         s.channels().push(343, "");
         s.channels().push(343, "{\"web_id\":5");
     },
     [] { EXPECT_EQ(DBUtil::instance->websiteVisitorMessage->size(), 0); }},
    {"browser_waiting_count",
     [](Standin::Server &s) {
         auto &tasks = s.state().tables["browser_waiting"];
         tasks = {QJsonObject{{"id", 1}, {"browser_id", 12}, {"uid", 1001}},
                  QJsonObject{{"id", 2}, {"browser_id", 12}, {"uid", 1001}},
                  QJsonObject{{"id", 3}, {"browser_id", 13}, {"uid", 1001}}};
         s.channels().push(335, "12");
     },
     [] {
         // The count arrives after an HTTP round trip of its own.
         EXPECT_TRUE(MvTest::waitUntil([] { return Settings::box().get(Topic::browserWatting(12)).toLongLong() == 2; }));
     }},
    {"browser_waiting_bad_data",
     [](Standin::Server &s) { s.channels().push(335, "twelve"); },
     [] {
         const QStringList keys = Settings::box().keys();
         EXPECT_TRUE(std::none_of(keys.cbegin(), keys.cend(), [](const QString &k) { return k.startsWith("browser_watting_"); }));
     }},
    {"screen_frame_stored_with_its_time",
     [](Standin::Server &s) { s.channels().pushBinary(QByteArray("PNGDATA") + "b" + QByteArray(22, '0') + "42"); },
     [] {
         EXPECT_EQ(Config::browser().value(42), QByteArray("PNGDATA"));
         EXPECT_GT(Settings::box().get(Topic::browserFrame(42)).toLongLong(), 0);
     }},
    {"screen_frame_bad_trailer",
     [](Standin::Server &s) {
         s.channels().pushBinary(QByteArray(25, '0'));                                // no image
         s.channels().pushBinary(QByteArray("IMG") + "x" + QByteArray(24, '0'));      // unknown kind
         s.channels().pushBinary(QByteArray("IMG") + "a" + QByteArray(23, '0') + "z"); // not a number
     },
     [] {
         EXPECT_TRUE(Config::android().isEmpty());
         EXPECT_FALSE(Settings::box().contains(Topic::androidFrame(0)));
     }},
    {"unknown_command_and_unreadable_frame_ignored",
     [](Standin::Server &s) {
         s.channels().push(999, "whatever");
         s.channels().pushText("{not a message");
         s.channels().pushText(R"({"id":1,"data":"no cmd"})");
     },
     [] { EXPECT_TRUE(Settings::wattingChat.get().isEmpty()); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, DispatcherTest, ::testing::ValuesIn(rows),
                         [](const auto &info) { return std::string(info.param.name); });

using ChannelTest = ChannelFixture;

TEST_F(ChannelTest, ControlRoutePushesFramesAndTheChannelAnswersTranslations)
{
    // Through the stand-in's HTTP control route, as the demo script does.
    QNetworkAccessManager http;
    QNetworkRequest push(QUrl(server->baseUrl() + "/standin/push"));
    push.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> answer(http.post(
        push, QJsonDocument(QJsonObject{{"cmd", 315}, {"data", R"({"to":"fr","trans_result":[{"src":"yes","dst":"oui"}]})"}})
                  .toJson()));
    EXPECT_TRUE(waitUntil([] { return Settings::box().get(Topic::msgTrId("yes", "fr")).toString() == "oui"; }));

    // Sent while open; the stand-in answers a 500 with a 315.
    CsMsgModel request{123, 500, R"({"querys":["a<->b"],"target":"es","chat_id":"site:1"})"};
    EXPECT_TRUE(Socket::instance().sendData(request));
    EXPECT_TRUE(waitUntil([] { return Settings::box().get(Topic::msgTrId("a\nb", "es")).toString() == "[es] a\nb"; }));
    ASSERT_FALSE(server->channels().clientFrames().isEmpty());
    EXPECT_EQ(server->channels().clientFrames().last().value("cmd").toInteger(), 500);
}

TEST_F(ChannelTest, ChannelComesBackAfterTheServerDropsIt)
{
    Socket::instance().startSupervision(50ms);
    ASSERT_EQ(server->channels().dropClients(), 1);
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    EXPECT_FALSE(Socket::instance().sendData(CsMsgModel{1, 500, "{}"})) << "nothing is sent while closed";
    EXPECT_TRUE(waitUntil([&] { return server->channels().clients() == 1; }));
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Open; }));
    settle(); // and it dispatches again
}

} // namespace
