// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_im.h"
#include "api/wa_contact_api.h"
#include "channel_fixture.h"
#include "long_used_store.h"
#include "model/android_model.h"
#include "model/cs_msg_model.h"
#include "model/wa_api_model.h"
#include "model/wa_message_ext.h"
#include "model/website_model.h"
#include "model/whatsapp_model.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "websocket/manager_socket.h"
#include "websocket/socket_commands.h"
#include "websocket/waiting_queue.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// No request to a path beginning so has been made.
bool noRequestTo(const Standin::Server &s, const QString &prefix)
{
    const auto requests = s.requests();
    return std::none_of(requests.cbegin(), requests.cend(),
                        [&](const Standin::LoggedRequest &r) { return r.path.startsWith(QStringLiteral("/b") + prefix); });
}

QJsonObject *row(Standin::Server &s, const QString &table, qint64 id)
{
    for (QJsonObject &r : s.state().tables[table])
        if (r.value("id").toInteger() == id)
            return &r;
    return nullptr;
}

std::optional<AndroidModel> storedPhone(qint64 id)
{
    return MvTest::store().android->record<AndroidModel>(QString::number(id));
}

Standin::Server *current = nullptr; // the row's stand-in, for the expectations

// One row per command: the frames pushed, and what must hold once they are handled.
struct Row
{
    const char *name;
    std::function<void(Standin::Server &)> push;
    std::function<void()> expect;
};

// A row prints as its name, not as a dump of its bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

class DispatcherTest : public ChannelFixture, public ::testing::WithParamInterface<Row>
{
};

TEST_P(DispatcherTest, FrameChangesItsBoxesAndKeys)
{
    current = server.get();
    server->clearRequests();
    GetParam().push(*server);
    settle();
    GetParam().expect();
}

// A message of the demo's WhatsApp device (302) from one of its stored contacts.
WsMessage incomingWhatsapp()
{
    WsMessage message = WsMessageExt::make(0, QStringLiteral("3EB0DD01"), QStringLiteral("15555550177@s.whatsapp.net"),
                                           QStringLiteral("15555550188@s.whatsapp.net"), true);
    message.time = 1767312000;
    message.conversation = WsMessageConversation{QStringLiteral("Still available?")};
    return message;
}

qsizetype messagesBefore = 0;

const Row rows[] = {
    {"whatsapp_message_stored_listed_and_waiting",
     [](Standin::Server &s) {
         ASSERT_TRUE(MvTest::waitUntil([] { return MvTest::store().browser->contains("302"); }));
         s.channels().push(300, WsMessageExt::toJsonText(incomingWhatsapp()));
     },
     [] {
         const QString stored = WsMessageExt::getStoreKey(incomingWhatsapp());
         const QString chat = QStringLiteral("302:15555550188");
         EXPECT_TRUE(MvTest::waitUntil([&] { return MvTest::store().message->contains(stored); }));
         EXPECT_TRUE(MvTest::waitUntil(
             [&] { return Settings::box().get(Topic::conversation(chat)).toStringList().contains(stored); }));
         EXPECT_TRUE(MvTest::waitUntil([&] { return WaitingQueue::entries() == QStringList{chat}; }));
     }},
    {"whatsapp_message_bad_data",
     [](Standin::Server &s) {
         messagesBefore = MvTest::store().message->size();
         s.channels().push(300, "not a message");
         s.channels().push(300, "[300]");
     },
     [] {
         EXPECT_EQ(MvTest::store().message->size(), messagesBefore);
         EXPECT_TRUE(WaitingQueue::entries().isEmpty());
     }},
    {"help_list_refetched",
     [](Standin::Server &s) { s.channels().push(314, ""); },
     [] { EXPECT_TRUE(MvTest::waitUntil([] { return !noRequestTo(*current, "/public/helps/"); })); }},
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
         EXPECT_TRUE(MvTest::store().websiteVisitor->contains("77"));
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
     [] { EXPECT_EQ(MvTest::store().websiteVisitor->size(), 0); }},
    {"visitor_message_without_seat_waits",
     [](Standin::Server &s) {
         s.channels().push(342, json(visitor(78, 5, 0)));
         s.channels().push(343, json(visitorMessage(901, 5, 78, true)));
     },
     [] {
         EXPECT_TRUE(MvTest::store().websiteVisitorMessage->contains("901"));
         EXPECT_EQ(Settings::websiteVisitorMessage(78).get(), QList<qint64>({901}));
         EXPECT_EQ(WaitingQueue::entries(), QStringList({"website,78"}));
     }},
    {"visitor_message_from_agent_does_not_wait",
     [](Standin::Server &s) {
         s.channels().push(342, json(visitor(79, 5, 0)));
         s.channels().push(343, json(visitorMessage(902, 5, 79, false)));
     },
     [] {
         EXPECT_TRUE(MvTest::store().websiteVisitorMessage->contains("902"));
         EXPECT_TRUE(WaitingQueue::entries().isEmpty());
     }},
    {"visitor_message_for_any_seat_of_the_user_waits",
     [](Standin::Server &s) {
         // The user holds two seats on the site; another agent holds a third.
         const qint64 me = Settings::user.find()->id;
         for (const auto &[id, uid] : {std::pair<qint64, qint64>{11, me}, {12, me}, {13, me + 1}}) {
             WebsiteUserModel seat;
             seat.id = id;
             seat.webId = 5;
             seat.uid = uid;
             Boxes::websiteSeats().put(id, seat);
         }
         Settings::websiteUser(5).set({11, 12, 13});
         s.channels().push(342, json(visitor(82, 5, 12)));
         s.channels().push(342, json(visitor(83, 5, 13)));
         s.channels().push(343, json(visitorMessage(903, 5, 82, true)));
         s.channels().push(343, json(visitorMessage(904, 5, 83, true)));
     },
     [] { EXPECT_EQ(WaitingQueue::entries(), QStringList({"website,82"})); }},
    {"visitor_message_bad_data",
     [](Standin::Server &s) {
         s.channels().push(343, "");
         s.channels().push(343, "{\"web_id\":5");
     },
     [] { EXPECT_EQ(MvTest::store().websiteVisitorMessage->size(), 0); }},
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
    {"phone_changed_reread",
     [](Standin::Server &s) {
         row(s, "androids", 401)->insert("name", "Renamed seat");
         s.channels().push(301, "401");
     },
     [] { EXPECT_TRUE(MvTest::waitUntil([] { return storedPhone(401) && storedPhone(401)->name == "Renamed seat"; })); }},
    {"phone_changed_bad_data",
     [](Standin::Server &s) {
         s.channels().push(301, "four");
         s.channels().push(301, "0"); // no phone
         // The data is text: a number (or anything else) in its place is no message.
         s.channels().pushText(R"({"id":31,"cmd":301,"data":401})");
         s.channels().pushText(R"({"id":32,"cmd":301,"data":401.0})");
         s.channels().pushText(R"({"id":33,"cmd":301,"data":["401"]})");
         s.channels().pushText(R"({"id":34,"cmd":301,"data":{"id":401}})");
         s.channels().pushText(R"({"id":35,"cmd":301,"data":true})");
     },
     [] { EXPECT_TRUE(noRequestTo(*current, "/robot_android_op/info")); }},
    {"whatsapp_config_refetched",
     [](Standin::Server &s) { s.channels().push(303, "15555550177"); },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return MvTest::store().wsConfig->contains("15555550177"); }));
         EXPECT_EQ(MvTest::store().wsConfig->record<WsConfig>("15555550177")->name, "Morvane Shop");
     }},
    {"whatsapp_config_bad_data",
     [](Standin::Server &s) {
         s.channels().push(303, "");
         s.channels().push(303, "15550000000"); // unknown to the back-end: nothing stored
     },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return current->requests().size() >= 1; }));
         MvTest::spin(std::chrono::milliseconds(50));
         EXPECT_EQ(MvTest::store().wsConfig->size(), 0);
     }},
    {"phone_list_reread",
     [](Standin::Server &s) {
         row(s, "androids", 402)->insert("name", "Seat two again");
         MvTest::store().resp->clear(); // the list the channel's connection read is older than 12 s
         s.channels().push(325, "");
     },
     [] { EXPECT_TRUE(MvTest::waitUntil([] { return storedPhone(402) && storedPhone(402)->name == "Seat two again"; })); }},
    {"phone_waiting_count",
     [](Standin::Server &s) {
         s.state().tables["queue_tasks"] = {QJsonObject{{"id", 1}, {"uid", 1001}, {"device_id", 401}, {"target", 1}, {"status", 0}}};
         s.channels().push(336, "401");
     },
     [] { EXPECT_TRUE(MvTest::waitUntil([] { return Settings::box().get(Topic::androidWatting(401)).toLongLong() == 1; })); }},
    {"phone_waiting_bad_data",
     [](Standin::Server &s) { s.channels().push(336, "x401"); },
     [] { EXPECT_TRUE(noRequestTo(*current, "/task/dmt/")); }},
    {"conversations_reloaded_and_merged",
     [](Standin::Server &s) { s.channels().push(338, "301"); },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return ImLists::users(301).size() == 1; }));
         EXPECT_EQ(ImLists::users(301).first().name, "Fiona");
         EXPECT_EQ(Settings::box().get(Topic::imTarget(2)).toList().size(), 1) << "merged for Facebook";
     }},
    {"conversations_bad_data",
     [](Standin::Server &s) { s.channels().push(338, "device"); },
     [] { EXPECT_TRUE(noRequestTo(*current, "/robot_browser_op/im_talk_user")); }},
    {"direct_messages_of_an_unknown_conversation_reload_it_first",
     [](Standin::Server &s) { s.channels().push(339, "301,81"); },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return ImLists::records(81).size() == 1; }));
         EXPECT_EQ(ImLists::users(301).size(), 1) << "the conversation list came first";
         const auto requests = current->requests();
         ASSERT_GE(requests.size(), 2);
         EXPECT_TRUE(requests.at(0).path.startsWith("/b/robot_browser_op/im_talk_user/301"));
     }},
    {"direct_messages_bad_data",
     [](Standin::Server &s) {
         s.channels().push(339, "301");
         s.channels().push(339, "301,81,5");
         s.channels().push(339, "301,eighty");
     },
     [] { EXPECT_TRUE(noRequestTo(*current, "/robot_browser_op/im_talk")); }},
    {"direct_message_waits",
     [](Standin::Server &s) { s.channels().push(340, "301,81"); },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return WaitingQueue::entries() == QStringList({"im,301,81"}); }));
         EXPECT_EQ(ImLists::users(301).size(), 1);
     }},
    {"direct_message_wait_bad_data",
     [](Standin::Server &s) { s.channels().push(340, "301;81"); },
     [] { EXPECT_TRUE(WaitingQueue::entries().isEmpty()); }},
    {"business_chat_reread",
     [](Standin::Server &s) { s.channels().push(345, "11|61"); },
     [] {
         const Settings::Key<QList<qint64>> list{Topic::waConversation(61), QList<qint64>()};
         EXPECT_TRUE(MvTest::waitUntil([&] { return list.get() == QList<qint64>({1, 2}); }));
         EXPECT_TRUE(MvTest::store().waMessage->contains("1"));
     }},
    {"business_chat_bad_data",
     [](Standin::Server &s) { s.channels().push(345, "61"); },
     [] { EXPECT_TRUE(noRequestTo(*current, "/bus/wa_api/message/list")); }},
    {"business_contacts_latest_first",
     [](Standin::Server &s) { s.channels().push(346, "11"); },
     [] {
         const Settings::Key<QList<qint64>> list{Topic::waBusinessApiContacts(11), QList<qint64>()};
         EXPECT_TRUE(MvTest::waitUntil([&] { return list.get() == QList<qint64>({62, 61}); }));
         EXPECT_EQ(MvTest::store().waContact->record<WaContact>("61")->name, "Dana");
     }},
    {"business_contacts_bad_data",
     [](Standin::Server &s) { s.channels().push(346, "eleven"); }, // read as number 0, which has none
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return Settings::box().contains(Topic::waBusinessApiContacts(0)); }));
         EXPECT_EQ(MvTest::store().waContact->size(), 0);
     }},
    {"business_message_of_an_unknown_contact_syncs_it_and_waits",
     [](Standin::Server &s) { s.channels().push(347, "11|61"); },
     [] {
         EXPECT_TRUE(MvTest::waitUntil([] { return WaitingQueue::entries() == QStringList({"waapi,11|61"}); }));
         EXPECT_TRUE(MvTest::store().waContact->contains("61"));
         const Settings::Key<QList<qint64>> list{Topic::waConversation(61), QList<qint64>()};
         EXPECT_TRUE(MvTest::waitUntil([&] { return list.get().size() == 2; }));
     }},
    {"business_message_of_the_open_chat_does_not_wait",
     [](Standin::Server &s) {
         Settings::menu.set(0);
         Settings::imPlatform.set("waapi");
         Settings::box().put("waCurrentChat", qint64(61));
         s.channels().push(347, "11|61");
     },
     [] {
         const Settings::Key<QList<qint64>> list{Topic::waConversation(61), QList<qint64>()};
         EXPECT_TRUE(MvTest::waitUntil([&] { return list.get().size() == 2; }));
         EXPECT_TRUE(WaitingQueue::entries().isEmpty());
     }},
    {"business_message_bad_data",
     [](Standin::Server &s) { s.channels().push(347, "61"); },
     [] {
         EXPECT_TRUE(WaitingQueue::entries().isEmpty());
         EXPECT_TRUE(noRequestTo(*current, "/bus/wa_contact"));
     }},
    {"unknown_command_and_unreadable_frame_ignored",
     [](Standin::Server &s) {
         s.channels().push(999, "whatever");
         s.channels().pushText("{not a message");
         s.channels().pushText(R"({"id":1,"data":"no cmd"})");
     },
     [] { EXPECT_TRUE(WaitingQueue::entries().isEmpty()); }},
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

TEST_F(ChannelTest, AMessageToAVisitorComesBackAsTheVisitorChatsNewMessage)
{
    const QString data = json(QJsonObject{{"web_id", 5}, {"visitor_id", 77}, {"message", "text||Welcome!"}});
    ASSERT_TRUE(Socket::instance().sendData(CsMsgModel{41, 344, data}));
    EXPECT_TRUE(waitUntil([] { return Settings::websiteVisitorMessage(77).get().size() == 1; }));
    const qint64 id = Settings::websiteVisitorMessage(77).get().value(0);
    const auto message = MvTest::store().websiteVisitorMessage->record<WebsiteVisitorMessageModel>(QString::number(id));
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->message, QStringLiteral("text||Welcome!"));
    EXPECT_FALSE(message->inout);
    EXPECT_TRUE(WaitingQueue::entries().isEmpty()) << "the agent's own message does not wait";
    ASSERT_FALSE(server->channels().clientFrames().isEmpty());
    EXPECT_EQ(server->channels().clientFrames().last().value("cmd").toInteger(), 344);
}

// The supervision starts once the channel is seen closed: started before, it may reconnect between
// two looks at the state, and the closed channel would never be seen.
TEST_F(ChannelTest, ChannelComesBackAfterTheServerDropsIt)
{
    ASSERT_EQ(server->channels().dropClients(), 1);
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    EXPECT_FALSE(Socket::instance().sendData(CsMsgModel{1, 500, "{}"})) << "nothing is sent while closed";
    Socket::instance().startSupervision(50ms);
    EXPECT_TRUE(waitUntil([&] { return server->channels().clients() == 1; }));
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Open; }));
    settle(); // and it dispatches again
}

// A message up to the channel's bound is taken; a longer one closes the channel before it is held
// whole, and nothing of it is kept.
TEST_F(ChannelTest, AMessagePastTheBoundClosesTheChannelAndIsNotKept)
{
    const QByteArray trailer = QByteArray("b") + QByteArray(22, '0');
    const qsizetype image = qsizetype(Socket::MaxIncomingMessage) - SocketCommands::FrameTrailer;
    server->channels().pushBinary(QByteArray(image, 'x') + trailer + "43");
    settle();
    EXPECT_EQ(Config::browser().value(43).size(), image);

    server->channels().pushBinary(QByteArray(image + 1, 'x') + trailer + "44");
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    EXPECT_FALSE(Config::browser().contains(44));
    EXPECT_FALSE(Settings::box().contains(Topic::browserFrame(44)));

    // The supervision opens it again, and it dispatches as before.
    Socket::instance().startSupervision(50ms);
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Open; }));
    settle();
    Config::browser().remove(43);
}

// Frames of every shape the network can bring, through the real channel and its dispatcher: none
// may end the process or stop the frames that follow.
QStringList oddFrames()
{
    QStringList frames = {
        R"({"id":1e30,"cmd":315,"data":""})",
        R"({"id":1,"cmd":1e30,"data":""})",
        R"({"id":-1e300,"cmd":-1e300,"data":""})",
        R"({"id":1,"cmd":315.5,"data":""})",
        R"({"id":1,"cmd":315,"data":1e30})",
        R"({"id":"x","cmd":315,"data":{"a":1}})",
        R"({"id":1,"cmd":342,"data":"{\"id\":1e30,\"web_id\":5}"})",
        R"({"id":1,"cmd":343,"data":"{\"id\":1,\"web_id\":1e300,\"visitor_id\":-1e300}"})",
        R"({"id":1,"cmd":342,"data":"{\"id\":\"seven\",\"web_id\":[1],\"online\":{}}"})",
        R"({"id":1,"cmd":300,"data":"{\"key\":{\"id\":1e30}}"})",
        R"({"id":1,"cmd":315,"data":"{\"to\":\"de\",\"trans_result\":[1,null,{\"src\":1e30}]}"})",
        R"({"id":1,"cmd":339,"data":"99999999999999999999999,1"})",
        R"({"id":1,"cmd":347,"data":"1e30|1e30"})",
        R"([1,2,3])",
        R"("text")",
        R"(null)",
        QString(),
        QStringLiteral("{\"cmd\":") + QString(5000, QLatin1Char('[')),
    };
    // Mutations of good frames, the same ones every run.
    const QStringList good = {
        R"({"id":12,"cmd":315,"data":"{\"to\":\"de\",\"trans_result\":[{\"src\":\"a\",\"dst\":\"b\"}]}"})",
        R"({"id":12,"cmd":342,"data":"{\"id\":78,\"web_id\":5,\"user_id\":0,\"online\":true}"})",
        R"({"id":12,"cmd":347,"data":"11|61"})",
    };
    const QStringList numbers = {"1e30", "-1e30", "1e308", "0.5", "-0", "\"1\"", "true", "null", "[]", "{}"};
    QRandomGenerator random(37);
    for (int i = 0; i < 150; ++i) {
        QString frame = good.at(random.bounded(good.size()));
        const qsizetype at = frame.indexOf(QRegularExpression(QStringLiteral("-?\\d+")), random.bounded(frame.size()));
        if (at >= 0) {
            const QRegularExpressionMatch digits = QRegularExpression(QStringLiteral("-?\\d+")).match(frame, at);
            frame.replace(at, digits.capturedLength(), numbers.at(random.bounded(numbers.size())));
        }
        if (random.bounded(4) == 0)
            frame.truncate(random.bounded(frame.size() + 1));
        frames << frame;
    }
    return frames;
}

TEST_F(ChannelTest, FramesOfAnyShapeAreDroppedAndTheChannelGoesOn)
{
    for (const QString &frame : oddFrames())
        server->channels().pushText(frame);
    settle();
    EXPECT_EQ(Socket::instance().state(), Socket::State::Open);
    // Good frames are still handled.
    server->channels().push(342, json(visitor(80, 5, 0)));
    settle();
    EXPECT_TRUE(MvTest::store().websiteVisitor->contains(QStringLiteral("80")));
}

TEST_F(ChannelTest, ManagerOrdersOfAnyShapeAreDroppedAndTheChannelGoesOn)
{
    ManagerSocket &channel = ManagerSocket::instance();
    ASSERT_TRUE(waitUntil([&] { return channel.isOpen(); }));
    const qsizetype before = server->channels().managerReplies().size();
    for (const QString &frame : oddFrames())
        server->channels().orderText(QString(frame).replace(QStringLiteral("315"), QStringLiteral("0")));
    // A ping after them is answered: the channel still reads its orders.
    const qint64 ping = server->channels().order(0, QStringLiteral("after"));
    EXPECT_TRUE(waitUntil([&] {
        const auto &replies = server->channels().managerReplies();
        return std::any_of(replies.cbegin() + before, replies.cend(),
                           [&](const QJsonObject &r) { return r.value("id").toInteger() == ping; });
    }));
    EXPECT_TRUE(channel.isOpen());
    channel.disconnectChannel();
}

// The log's text so far.
QByteArray logText(const QString &path)
{
    logger().flush();
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// A command whose work runs on after its frame and fails there, even before its first wait, is
// logged as any other command's failure, as is one whose work ends at once: here the store is
// closed under the frames.
TEST(CommandsThatRunOn, LogWhatFailsThere)
{
    MvTest::closeStore();
    const struct
    {
        qint64 cmd;
        QString data;
    } frames[] = {
        {300, WsMessageExt::toJsonText(incomingWhatsapp())},
        {339, QStringLiteral("301,81")},
        {340, QStringLiteral("301,81")},
        {347, QStringLiteral("11|61")},
        {325, QString()},
        {345, QStringLiteral("11|61")},
        {346, QStringLiteral("11")},
    };
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("log.txt"));
    logger().open(path);
    for (const auto &frame : frames)
        EXPECT_TRUE(SocketCommands::dispatchText(json(QJsonObject{{"id", 1}, {"cmd", frame.cmd}, {"data", frame.data}})));
    const QByteArray text = logText(path);
    for (const auto &frame : frames)
        EXPECT_TRUE(text.contains(QStringLiteral("channel command %1 (").arg(frame.cmd).toUtf8())) << frame.cmd << text.constData();
}

// A command whose back-end call fails says so in the log, with the back-end's message and the
// command (or the device, for the counts that log their own failures); never the session token.
TEST_F(ChannelTest, CommandsWhoseCallFailsLogTheFailure)
{
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("log.txt"));
    logger().open(path);
    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("back-end down")));
    ApiBox::instance().clearCache(); // the sign-in's device lists would serve the commands' short cache ages
    const struct
    {
        qint64 cmd;
        const char *data;
        const char *logged; // the line that tells the failure
    } frames[] = {
        {301, "401", "channel command 301 (phone changed) failed: back-end down"},
        {303, "15555550177", "whatsapp config: back-end down"},
        {314, "", "channel command 314 (help list changed) failed: back-end down"},
        {325, "", "channel command 325 (phone list changed) failed: back-end down"},
        {335, "12", "waiting tasks of 12: back-end down"},
        {336, "401", "channel command 336 (phone waiting count) failed: back-end down"},
        {338, "301", "channel command 338 (direct-message conversations) failed: back-end down"},
        {339, "301,81", "channel command 339 (direct messages) failed: back-end down"},
        {340, "301,81", "channel command 340 (direct message waiting) failed: back-end down"},
        {345, "11|61", "channel command 345 (business api chat) failed: back-end down"},
        {346, "11", "channel command 346 (business api contacts) failed: back-end down"},
        {347, "11|61", "channel command 347 (business api message) failed: back-end down"},
    };
    for (const auto &frame : frames)
        server->channels().push(frame.cmd, QString::fromUtf8(frame.data));
    for (const auto &frame : frames)
        EXPECT_TRUE(waitUntil([&] { return logText(path).contains(frame.logged); })) << frame.logged;
    EXPECT_FALSE(logText(path).contains(ApiBox::instance().getToken().toUtf8()));
    server->clearFaults();
}

// The supervision's reconnect and its refresh of the device lists every 60th tick log why a list
// failed; while one is under way, the ticks that follow start none beside it: no second refresh,
// and no reconnect when the channel drops meanwhile.
TEST_F(ChannelTest, SupervisionLogsItsFailuresAndRunsOneStepAtATime)
{
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("log.txt"));
    logger().open(path);
    const QString list = QStringLiteral("GET /robot_android_op/list/<page>/<size>");
    const QByteArray failed = "channel device lists refresh failed: android devices: back-end down";
    ApiBox::instance().clearCache(); // the sign-in's lists would serve the refresh's cache age
    server->setFault(list, Standin::Fault::envelope(500, QStringLiteral("back-end down")));
    ASSERT_EQ(server->channels().dropClients(), 1);
    ASSERT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    int ticks = 0;
    QObject::connect(&Socket::instance(), &Socket::supervised, &Socket::instance(), [&] { ++ticks; });
    Socket::instance().startSupervision(1ms);
    EXPECT_TRUE(waitUntil([&] { return logText(path).count(failed) >= 2; })) << "the reconnect's and a tick's";
    EXPECT_EQ(server->channels().clients(), 1);
    EXPECT_FALSE(logText(path).contains(ApiBox::instance().getToken().toUtf8()));

    server->setFault(list, Standin::Fault::held());
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
    int held = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= held + 2 * Socket::ResyncTicks; }));
    EXPECT_EQ(server->heldAnswers(), 1) << "no second refresh";
    ASSERT_EQ(server->channels().dropClients(), 1);
    held = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= held + 20; }));
    EXPECT_EQ(server->channels().clients(), 0) << "no reconnect while the refresh is under way";
    server->clearFaults();
    EXPECT_EQ(server->releaseHeld(), 1);
    EXPECT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Open; }));
    Socket::instance().stopSupervision();
}

// The sign-in's connect is one step of the supervision's: while its device lists are still coming
// in, no tick refreshes them beside it; and a connect asked for while a tick's refresh is under way
// opens the channel only once that refresh has ended.
TEST_F(ChannelTest, TheSignInsConnectIsOneStepOfTheSupervision)
{
    const QString list = QStringLiteral("GET /robot_android_op/list/<page>/<size>");
    ApiBox::instance().clearCache(); // the sign-in's lists would serve the refresh's cache age
    ASSERT_EQ(server->channels().dropClients(), 1);
    ASSERT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    server->setFault(list, Standin::Fault::held());
    QCoro::Task<> connecting = Socket::instance().connect();
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; })) << "the connect's own refresh";
    int ticks = 0;
    QObject::connect(&Socket::instance(), &Socket::supervised, &Socket::instance(), [&] { ++ticks; });
    Socket::instance().startSupervision(1ms);
    EXPECT_TRUE(waitUntil([&] { return ticks >= 2 * Socket::ResyncTicks; }));
    EXPECT_EQ(server->heldAnswers(), 1) << "no tick's refresh beside the connect's";
    server->clearFaults();
    EXPECT_EQ(server->releaseHeld(), 1);
    run(std::move(connecting));

    ApiBox::instance().clearCache();
    server->setFault(list, Standin::Fault::held());
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; })) << "a tick's refresh";
    ASSERT_EQ(server->channels().dropClients(), 1);
    ASSERT_TRUE(waitUntil([] { return Socket::instance().state() == Socket::State::Closed; }));
    QCoro::Task<> again = Socket::instance().connect();
    const int held = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= held + 20; }));
    EXPECT_EQ(server->channels().clients(), 0) << "the connect waits for the refresh under way";
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    server->clearFaults();
    EXPECT_EQ(server->releaseHeld(), 1);
    run(std::move(again));
    EXPECT_EQ(Socket::instance().state(), Socket::State::Open);
    EXPECT_TRUE(waitUntil([&] { return server->channels().clients() == 1; }));
    Socket::instance().stopSupervision();
}

// A long-used installation's visitors' messages are read only once asked for: messages that come
// before they are in wait for them, and are stored in the order they came.
TEST(VisitorMessagesBeforeTheHistoryIsIn, WaitForItAndKeepTheirOrder)
{
    MvTest::TempFolder documents;
    DBUtil &first = MvTest::openStore(documents.path());
    QList<QPair<QString, QVariant>> older;
    for (int i = 0; i < 1500; ++i) // about 6 MiB
        older.append({QString::number(100'000 + i), QString(4096, QLatin1Char('v'))});
    first.websiteVisitorMessage->putAll(older);
    DBUtil::close(); // the key stays in the test's key store: the next start's
    MvTest::waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
    MvTest::waitTask(DBUtil::getInstance());
    ASSERT_FALSE(Boxes::websiteVisitorMessages().isOpen());

    for (const qint64 id : {901, 902})
        EXPECT_TRUE(SocketCommands::dispatchText(json(QJsonObject{
            {"id", id}, {"cmd", 343}, {"data", json(visitorMessage(id, 5, 78, true))}})));
    EXPECT_TRUE(Settings::websiteVisitorMessage(78).get().isEmpty()) << "nothing stored before the history is in";
    ASSERT_TRUE(MvTest::waitUntil([] { return Settings::websiteVisitorMessage(78).get().size() == 2; }));
    EXPECT_EQ(Settings::websiteVisitorMessage(78).get(), QList<qint64>({902, 901})) << "newest first";
    EXPECT_TRUE(Boxes::websiteVisitorMessages().isOpen());
    EXPECT_EQ(Boxes::websiteVisitorMessages().size(), 1502);
    MvTest::closeStore();
}

// A long-used installation's Business API contacts are read only once asked for: a
// synchronisation and a channel's message that come before they are in wait for them, and store
// what they bring.
using BusinessContactsBeforeTheyAreIn = ApiTest::ApiFixture;

TEST_F(BusinessContactsBeforeTheyAreIn, WaitForThemAndAreStored)
{
    signIn();
    MvTest::fillWaContactsPastLarge();
    const struct
    {
        const char *name;
        std::function<void()> arrive;
    } cases[] = {
        {"a synchronisation of the number's contacts",
         [&] { EXPECT_TRUE(run(Sync::syncAllWaContactByNumber(11, 0)).ok); }},
        {"a message of a contact not stored",
         [&] {
             EXPECT_TRUE(SocketCommands::dispatchText(json(QJsonObject{{"id", 1}, {"cmd", 347}, {"data", "11|61"}})));
             EXPECT_TRUE(WaitingQueue::entries().isEmpty()) << "it waits for the contacts";
             EXPECT_TRUE(waitUntil([] { return WaitingQueue::entries() == QStringList{"waapi,11|61"}; }, 30s));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Boxes::waContacts().removeAll({61, 62});
        MvTest::reopenAsNextStart();
        ASSERT_FALSE(Boxes::waContacts().isOpen());
        MvTest::LogWatch log;
        c.arrive();
        EXPECT_TRUE(waitUntil([] { return Boxes::waContacts().contains(61) && Boxes::waContacts().contains(62); }, 30s));
        EXPECT_EQ(Boxes::waContacts().size(), 1502);
        EXPECT_FALSE(log.readBeforeOpen()) << log.text();
    }
}

} // namespace
