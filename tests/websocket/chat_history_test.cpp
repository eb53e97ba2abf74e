// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_fixture.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/store/boxes.h"
#include "websocket/chat_translations.h"
#include "websocket/translation_requests.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QJsonArray>
#include <QScopeGuard>

namespace {

using ChatHistoryTest = ChannelFixture;

const QString Chat = QStringLiteral("302:15555550188");
const QString Language = QStringLiteral("de");

// A history row as the back-end answers it: texts repeat every 2,500 messages, every third message
// is the operator's own, and the messages run over several days.
QJsonObject row(int i)
{
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("H%1").arg(i)},
                       {QStringLiteral("hid"), QStringLiteral("15555550177@s.whatsapp.net")},
                       {QStringLiteral("cid"), QStringLiteral("15555550188@s.whatsapp.net")},
                       {QStringLiteral("inout"), i % 3 != 0},
                       {QStringLiteral("time"), 1767312000 + i * 60},
                       {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("text %1").arg(i % 2500)}}}};
}

void serveHistory(Standin::Server &server, int size)
{
    QJsonArray rows;
    for (int i = 0; i < size; ++i)
        rows << row(i);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("msg"), QStringLiteral("ok")}, {QStringLiteral("data"), rows}})
                                .toJson(QJsonDocument::Compact);
    server.setFault(QStringLiteral("GET /whatsapp/chat_record/<browser>/<chat>"), Standin::Fault::nonEnvelope(QString::fromUtf8(body)));
}

// The texts the client asked to be translated, in the order asked.
QStringList askedTexts(Standin::Server &server)
{
    QStringList texts;
    for (const QJsonObject &frame : server.channels().clientFrames()) {
        if (frame.value(QStringLiteral("cmd")).toInt() != 500)
            continue;
        const QJsonObject data = QJsonDocument::fromJson(frame.value(QStringLiteral("data")).toString().toUtf8()).object();
        for (const QJsonValue &q : data.value(QStringLiteral("querys")).toArray())
            texts << q.toString();
    }
    return texts;
}

TEST(TranslationPrepare, LeavesOutBlankLongAndRepeatedTextsAndKeysTheRest)
{
    const QString tooLong(TranslationRequests::MaxTextLength + 1, QLatin1Char('x'));
    const QList<TranslationRequests::Wanted> wanted =
        TranslationRequests::prepare({"one", "  ", "two\nlines", "one", tooLong, "", "three"}, "de");
    const QList<TranslationRequests::Wanted> expected = {{"one", Topic::msgTrId("one", "de")},
                                                         {"two\nlines", Topic::msgTrId("two\nlines", "de")},
                                                         {"three", Topic::msgTrId("three", "de")}};
    EXPECT_EQ(wanted, expected);
}

// A history longer than one slice of the store and of the translation requests: every message is
// stored, the chat's list holds them newest first with their days, and each incoming text not yet
// translated is asked for once, the cached one not at all.
TEST_F(ChatHistoryTest, ALongHistoryIsStoredWholeAndItsTextsAskedOnce)
{
    constexpr int Size = 4'500;
    Settings::chatLang(Chat).set(Language);
    Settings::box().put(Topic::msgTrId(QStringLiteral("text 1"), Language), QStringLiteral("Text 1"));
    serveHistory(*server, Size);

    const ApiResult result = run(WsChat::refreshChatHistory(Chat, false, 0));
    ASSERT_TRUE(result.ok) << result.msg.toStdString();

    QStringList keys;
    for (int i = 0; i < Size; ++i) {
        const QJsonObject r = row(i);
        const auto m = WsMessageExt::parse(QString::fromUtf8(QJsonDocument(r).toJson()));
        ASSERT_TRUE(m);
        keys << WsMessageExt::getStoreKey(*m);
    }
    for (const QString &key : {keys.first(), keys.at(Size / 2), keys.last()}) {
        const auto stored = Boxes::messages().find(key);
        ASSERT_TRUE(stored) << key.toStdString();
    }
    EXPECT_GE(Boxes::messages().size(), Size);
    EXPECT_EQ(Settings::box().get(Topic::conversation(Chat)).toStringList(), WsChat::withDays(keys));

    // More texts than one turn asks for.
    QStringList expected;
    for (int i = Size - 1; i >= 0; --i) {
        const QString text = QStringLiteral("text %1").arg(i % 2500);
        if (i % 3 != 0 && !expected.contains(text) && text != QLatin1String("text 1"))
            expected << text;
    }
    ASSERT_GT(expected.size(), TranslationRequests::TextsPerTurn);
    ASSERT_TRUE(waitUntil([&] { return askedTexts(*server).size() >= expected.size(); }));
    settle();
    EXPECT_EQ(askedTexts(*server), expected) << "newest first, each once, the cached one left out";
    EXPECT_EQ(Settings::box().get(Topic::msgTrId(QStringLiteral("text 2"), Language)).toString(), QStringLiteral("[de] text 2"));
    server->clearFaults();
}

// Opening a stored chat reads no history and asks again only for what has no translation and was
// not asked for in the last ten seconds; with the channel closed, nothing is asked.
TEST_F(ChatHistoryTest, AStoredChatAsksOnlyForTheMissingTranslations)
{
    Settings::chatLang(Chat).set(Language);
    serveHistory(*server, 30);
    ASSERT_TRUE(run(WsChat::refreshChatHistory(Chat, false, 0)).ok);
    ASSERT_TRUE(waitUntil([&] { return Settings::box().contains(Topic::msgTrId(QStringLiteral("text 29"), Language)); }));
    settle();
    const qsizetype asked = askedTexts(*server).size();
    const int requests = requestCount();

    const QString lost = Topic::msgTrId(QStringLiteral("text 4"), Language);
    Settings::box().remove(lost);
    Settings::box().remove(Topic::chatLast(lost));
    ASSERT_TRUE(run(WsChat::refreshChatHistory(Chat, true, 300)).ok);
    ASSERT_TRUE(waitUntil([&] { return askedTexts(*server).size() > asked; }));
    settle();
    EXPECT_EQ(askedTexts(*server).mid(asked), QStringList{QStringLiteral("text 4")});
    EXPECT_EQ(requestCount(), requests) << "the stored list is used as it stands";

    run(Socket::instance().disconnect());
    Settings::box().remove(lost);
    Settings::box().remove(Topic::chatLast(lost));
    EXPECT_EQ(run(TranslationRequests::requestInTurns(TranslationRequests::prepare({"text 4"}, Language), Language,
                                                      Topic::chatLang(Chat))),
              0);
    EXPECT_FALSE(Settings::box().contains(Topic::chatLast(lost)));
    server->clearFaults();
}

WsMessage textMessage(const QString &id, bool incoming, qint64 time, const QString &text)
{
    QJsonObject m{{QStringLiteral("id"), id},
                  {QStringLiteral("hid"), QStringLiteral("15555550177@s.whatsapp.net")},
                  {QStringLiteral("cid"), QStringLiteral("15555550188@s.whatsapp.net")},
                  {QStringLiteral("inout"), incoming},
                  {QStringLiteral("mtype"), 0},
                  {QStringLiteral("time"), time},
                  {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), text}}}};
    return *WsMessageExt::parse(QString::fromUtf8(QJsonDocument(m).toJson(QJsonDocument::Compact)));
}

// A pushed message asks for every text of its chat still without a translation, the chat's older
// ones too (read once from the stored history); the operator's own texts and translated ones are
// not asked. The next message asks only for its own text: the older ones were translated meanwhile.
TEST_F(ChatHistoryTest, APushedMessageAsksForTheChatsUntranslatedTexts)
{
    Settings::chatLang(Chat).set(Language);
    WsChat::store(Chat, textMessage(QStringLiteral("O1"), true, 1767312000, QStringLiteral("old one")));
    WsChat::store(Chat, textMessage(QStringLiteral("O2"), true, 1767312060, QStringLiteral("old two")));
    WsChat::store(Chat, textMessage(QStringLiteral("O3"), false, 1767312120, QStringLiteral("mine")));
    Settings::box().put(Topic::msgTrId(QStringLiteral("old two"), Language), QStringLiteral("alt zwei"));
    const qsizetype before = askedTexts(*server).size();

    server->channels().push(300, WsMessageExt::toJsonText(textMessage(QStringLiteral("N1"), true, 1767312180, QStringLiteral("new one"))));
    ASSERT_TRUE(waitUntil([&] { return askedTexts(*server).size() >= before + 2; }));
    settle();
    EXPECT_EQ(askedTexts(*server).mid(before), (QStringList{QStringLiteral("new one"), QStringLiteral("old one")}));
    ASSERT_TRUE(waitUntil([&] { return Settings::box().contains(Topic::msgTrId(QStringLiteral("old one"), Language)); }));

    server->channels().push(300, WsMessageExt::toJsonText(textMessage(QStringLiteral("N2"), true, 1767312240, QStringLiteral("new two"))));
    ASSERT_TRUE(waitUntil([&] { return askedTexts(*server).size() >= before + 3; }));
    settle();
    EXPECT_EQ(askedTexts(*server).mid(before + 2), QStringList{QStringLiteral("new two")});
    // The chat waits for an answer: the queue is written before the store closes.
    ASSERT_TRUE(waitUntil([&] { return WaitingQueue::entries().contains(Chat); }));
    WaitingQueue::flush();
}

// What a chat waits for is asked again once its ten seconds have passed, unless its translation
// came meanwhile (then it leaves); a message before that asks only for its own text.
TEST_F(ChatHistoryTest, TextsStillUntranslatedAreAskedAgainAfterTenSeconds)
{
    const QString chat = QStringLiteral("302:15555550199"); // nothing stored
    Settings::chatLang(chat).set(Language);
    qint64 now = 1'000;
    QList<QStringList> asked;
    ChatTranslations::setClock([&now] { return now; });
    ChatTranslations::setSender([&](const QList<TranslationRequests::Wanted> &texts, const QString &language, const QString &chatId) {
        QStringList sent;
        for (const CsMsgModel &frame : TranslationRequests::frames(texts, language, chatId, now))
            for (const QJsonValue &q : QJsonDocument::fromJson(frame.data.toUtf8()).object().value(QStringLiteral("querys")).toArray())
                sent << q.toString();
        if (!sent.isEmpty())
            asked << sent;
        return int(sent.size());
    });
    const auto reset = qScopeGuard([] {
        ChatTranslations::setClock({});
        ChatTranslations::setSender({});
    });
    const auto came = [&](qint64 at, const QStringList &texts) {
        now = at;
        asked.clear();
        ChatTranslations::messagesCame(chat, texts);
        MvTest::spin(std::chrono::milliseconds(5));
        return asked;
    };
    EXPECT_EQ(came(1'000, {"a"}), (QList<QStringList>{{"a"}}));
    ASSERT_TRUE(waitUntil([&] { return ChatTranslations::historyRead(chat); }));
    EXPECT_EQ(came(1'005, {"b"}), (QList<QStringList>{{"b"}})) << "a was asked 5 s ago";
    EXPECT_EQ(came(1'010, {}), (QList<QStringList>{{"a"}})) << "a's ten seconds have passed";
    Settings::box().put(Topic::msgTrId(QStringLiteral("b"), Language), QStringLiteral("B"));
    EXPECT_EQ(came(1'015, {"c"}), (QList<QStringList>{{"c"}})) << "b was translated meanwhile";
    EXPECT_EQ(ChatTranslations::waiting(chat), 2);
    EXPECT_EQ(came(1'020, {}), (QList<QStringList>{{"a"}}));
    EXPECT_EQ(came(1'021, {"a", "c"}), QList<QStringList>{}) << "texts waited for already are not asked twice";

    // Another language is another set of texts: the chat starts anew in it.
    Settings::chatLang(chat).set(QStringLiteral("fr"));
    EXPECT_EQ(came(1'022, {"d"}), (QList<QStringList>{{"d"}}));
    EXPECT_EQ(ChatTranslations::waiting(chat), 1);
}

// A group quote names the quoted message's group by its own id, also when the quote is still
// pending from another group than the one written to; a group not stored keeps the quote pending.
TEST_F(ChatHistoryTest, AGroupQuoteNamesTheQuotedMessagesGroup)
{
    for (const auto &[id, oid] : {std::pair<qint64, QString>{555, QStringLiteral("120363555")}, {777, QStringLiteral("120363777")}}) {
        ChatGroupModel group;
        group.id = id;
        group.oid = oid;
        group.browserId = 302;
        Boxes::chatGroups().put(QStringLiteral("302:g_%1").arg(id), group);
    }
    const auto quoteFrom = [](const QString &groupCid) {
        WsMessage quoted = WsMessageExt::make(0, QStringLiteral("Q7"), QStringLiteral("15555550177@s.whatsapp.net"), groupCid, true);
        quoted.conversation = WsMessageConversation{QStringLiteral("Who brings the cake?")};
        WsChat::quoteMessage.set(WsMessageExt::toJsonText(quoted));
    };
    const auto send = [&] {
        WsMessage reply = WsMessageExt::make(0, QString(), QStringLiteral("15555550177@s.whatsapp.net"),
                                             WsMessageExt::chatJid(QStringLiteral("302:g_555")), false);
        reply.conversation = WsMessageConversation{QStringLiteral("I do")};
        server->clearRequests();
        return run(WsChat::sendMessage(QStringLiteral("302:g_555"), reply));
    };
    const auto sentQuoteChat = [&] {
        const auto posts = server->requestsTo(QStringLiteral("/b/common/send"));
        if (posts.isEmpty())
            return QString();
        const QJsonObject frame = QJsonDocument::fromJson(posts.last().body).object();
        const QJsonObject message = QJsonDocument::fromJson(frame.value(QStringLiteral("data")).toString().toUtf8()).object();
        return message.value(QStringLiteral("quoteChatId")).toString();
    };

    quoteFrom(QStringLiteral("777@g.us")); // chosen in the other group, then written here
    ASSERT_TRUE(send().ok);
    EXPECT_EQ(sentQuoteChat(), QStringLiteral("120363777@g.us"));
    EXPECT_TRUE(WsChat::quoteMessage.get().isEmpty()) << "spent";

    quoteFrom(QStringLiteral("999@g.us")); // a group not stored here
    ASSERT_TRUE(send().ok);
    EXPECT_EQ(sentQuoteChat(), QString());
    EXPECT_FALSE(WsChat::quoteMessage.get().isEmpty()) << "still pending";
}

} // namespace
