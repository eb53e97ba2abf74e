// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_fixture.h"
#include "model/website_model.h"
#include "util/tables/sys_languages.h"
#include "websocket/translation_requests.h"

#include <QJsonArray>

namespace {

using TranslationRequestsTest = ChannelFixture;

QJsonObject dataOf(const CsMsgModel &frame)
{
    return QJsonDocument::fromJson(frame.data.toUtf8()).object();
}

TEST_F(TranslationRequestsTest, CachedAndRecentTextsAreNotAskedAgain)
{
    Settings::box().put(Topic::msgTrId("cached", "de"), "zwischengespeichert");
    auto frames = TranslationRequests::frames({"cached", "two\nlines", "new", "new"}, "de", "site:1", 1000);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.at(0).cmd, 500);
    EXPECT_EQ(dataOf(frames.at(0)), QJsonObject({{"querys", QJsonArray{"two<->lines", "new"}},
                                                  {"target", "de"},
                                                  {"chat_id", "site:1"}}));
    EXPECT_EQ(Settings::box().get(Topic::chatLast(Topic::msgTrId("new", "de"))).toLongLong(), 1000);

    EXPECT_TRUE(TranslationRequests::frames({"new"}, "de", "site:1", 1009).isEmpty()) << "asked 9 s ago";
    EXPECT_EQ(TranslationRequests::frames({"new"}, "de", "site:1", 1010).size(), 1) << "10 s later it may go again";
    EXPECT_EQ(TranslationRequests::frames({"new"}, "fr", "site:1", 1010).size(), 1) << "another language is another text";
}

TEST_F(TranslationRequestsTest, AtMostOneHundredTextsPerFrame)
{
    QStringList texts;
    for (int i = 0; i < 250; ++i)
        texts << QStringLiteral("text %1").arg(i);
    const auto frames = TranslationRequests::frames(texts, "en", "waapi:3", 50);
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(dataOf(frames.at(0)).value("querys").toArray().size(), 100);
    EXPECT_EQ(dataOf(frames.at(2)).value("querys").toArray().size(), 50);
    EXPECT_EQ(dataOf(frames.at(2)).value("querys").toArray().last().toString(), "text 249");
}

// A text over the bound is not asked for (the chat says so), and a frame's texts stay within the
// frame's bound: a megabyte never goes out in one frame.
TEST_F(TranslationRequestsTest, LongTextsAreNotSentAndFramesAreBounded)
{
    const QString huge(1'000'000, QLatin1Char('w'));
    EXPECT_TRUE(TranslationRequests::frames({huge}, "de", "waapi:3", 50).isEmpty());
    EXPECT_FALSE(Settings::box().contains(Topic::chatLast(Topic::msgTrId(huge, "de"))));
    const QString atBound(TranslationRequests::MaxTextLength, QLatin1Char('x'));
    EXPECT_EQ(TranslationRequests::frames({atBound + QLatin1Char('x'), atBound}, "de", "waapi:3", 50).size(), 1);

    QStringList texts;
    for (int i = 0; i < 9; ++i)
        texts << QString(4'000, QLatin1Char('a' + i));
    const auto frames = TranslationRequests::frames(texts, "de", "waapi:3", 50);
    ASSERT_EQ(frames.size(), 2);
    int sent = 0;
    for (const CsMsgModel &frame : frames) {
        qsizetype chars = 0;
        const QJsonArray querys = dataOf(frame).value("querys").toArray();
        for (const QJsonValue &q : querys)
            chars += q.toString().size();
        EXPECT_LE(chars, TranslationRequests::FrameChars);
        sent += int(querys.size());
    }
    EXPECT_EQ(sent, 9);
}

TEST_F(TranslationRequestsTest, WebsiteChatIsTranslatedThroughTheChannelAndNothingGoesWhenClosed)
{
    Settings::sitelang(77).set("es");
    WebsiteVisitorMessageModel fromVisitor{901, 5, 0, 77, true, "text||hola\namigo", 1};
    WebsiteVisitorMessageModel picture{902, 5, 0, 77, true, "img||https://x/y.png", 2};
    WebsiteVisitorMessageModel fromAgent{903, 5, 0, 77, false, "text||hello", 3};
    for (const auto &m : {fromVisitor, picture, fromAgent})
        MvTest::store().websiteVisitorMessage->putRecord(QString::number(m.id), m);
    Settings::websiteVisitorMessage(77).set({903, 902, 901});

    EXPECT_EQ(TranslationRequests::reqTranslateWebsiteChat(77), 1);
    EXPECT_TRUE(waitUntil([] { return Settings::box().get(Topic::msgTrId("hola\namigo", "es")).toString() == "[es] hola\namigo"; }));
    const QJsonObject sent = QJsonDocument::fromJson(server->channels().clientFrames().last().value("data").toString().toUtf8()).object();
    EXPECT_EQ(sent.value("querys").toArray(), QJsonArray{"hola<->amigo"});
    EXPECT_EQ(sent.value("chat_id").toString(), "site:77");
    // The frame and its data go out with their keys in their format's order.
    const QString raw = server->channels().clientTexts().last();
    EXPECT_TRUE(raw.startsWith(R"({"id":)")) << raw.toStdString();
    EXPECT_TRUE(raw.contains(R"(,"cmd":500,"data":)")) << raw.toStdString();
    EXPECT_EQ(server->channels().clientFrames().last().value("data").toString(),
              R"({"querys":["hola<->amigo"],"target":"es","chat_id":"site:77"})");

    run(Socket::instance().disconnect());
    Settings::box().remove(Topic::msgTrId("hola\namigo", "es"));
    Settings::box().remove(Topic::chatLast(Topic::msgTrId("hola\namigo", "es")));
    EXPECT_EQ(TranslationRequests::reqTranslateWebsiteChat(77), 0);
    EXPECT_FALSE(Settings::box().contains(Topic::chatLast(Topic::msgTrId("hola\namigo", "es"))))
        << "no request time is recorded for what was not sent";
}

// A conversation without a choice is translated into the language the pickers show selected,
// never into the platform's locale name as it stands ("C" on a machine without a language).
TEST_F(TranslationRequestsTest, AVisitorWithoutAChoiceIsTranslatedIntoTheSystemLanguage)
{
    SysLanguages::setSystemLanguageReader([] { return QStringLiteral("de"); });
    WebsiteVisitorMessageModel fromVisitor{911, 5, 0, 78, true, "text||hola", 1};
    MvTest::store().websiteVisitorMessage->putRecord(QString::number(fromVisitor.id), fromVisitor);
    Settings::websiteVisitorMessage(78).set({911});

    EXPECT_EQ(TranslationRequests::reqTranslateWebsiteChat(78), 1);
    QJsonObject sent;
    EXPECT_TRUE(waitUntil([&] {
        for (const QJsonObject &frame : server->channels().clientFrames()) {
            const QJsonObject data = QJsonDocument::fromJson(frame.value("data").toString().toUtf8()).object();
            if (data.value("querys").toArray() == QJsonArray{"hola"})
                sent = data;
        }
        return !sent.isEmpty();
    }));
    EXPECT_EQ(sent.value("target").toString(), "de");
    SysLanguages::setSystemLanguageReader({});
}

} // namespace
