// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_fixture.h"
#include "chat_demo.h"
#include "kit/pick/sys_language_pickers.h"
#include "model/im_model.h"
#include "model/wa_api_model.h"
#include "model/wa_message_ext.h"
#include "model/website_model.h"

#include <QJsonArray>

#include <functional>
#include <memory>

namespace {

using LanguagePickerRequestsTest = ChannelFixture;

// One incoming text in each kind of conversation, stored as the channel and the synchronisations
// store them.
void storeConversations()
{
    ChatDemo::putIncomingText(QStringLiteral("15555550200"), QStringLiteral("chat text"));

    ImMessageModel direct;
    direct.id = 61;
    direct.userId = 42;
    direct.isIn = true;
    direct.content = QStringLiteral(R"({"ctype":0,"content":"direct text"})");
    Settings::box().put(Topic::imRecord(42), QVariantList{QVariant::fromValue(direct)});

    WaMessage business;
    business.id = 71;
    business.contactId = 7;
    business.inout = true;
    business.content = QStringLiteral(R"({"type":"text","text":{"body":"business text"}})");
    MvTest::store().waMessage->putRecord(QStringLiteral("71"), business);
    Settings::Key<QList<qint64>>{Topic::waConversation(7), QList<qint64>()}.set({71});

    const WebsiteVisitorMessageModel visitor{81, 5, 0, 9, true, QStringLiteral("text||visitor text"), 1};
    MvTest::store().websiteVisitorMessage->putRecord(QStringLiteral("81"), visitor);
    Settings::websiteVisitorMessage(9).set({81});
}

// A pick in each conversation's picker sends its texts to the back-end in the new language, under
// the conversation's language key, and the answer is stored as the text's translation.
TEST_F(LanguagePickerRequestsTest, APickAsksTheChannelForTheConversationInTheNewLanguage)
{
    storeConversations();
    struct Case
    {
        std::function<LanguagePicker *()> make;
        QString chatId;
        QString text;
    };
    const Case cases[] = {
        {[] { return SysLanguages::chatLangWidget(QStringLiteral("302:15555550200")); },
         QStringLiteral("302:15555550200:lang"), QStringLiteral("chat text")},
        {[] { return SysLanguages::chatImLangWidget(42); }, QStringLiteral("imLang:42"), QStringLiteral("direct text")},
        {[] { return SysLanguages::chatWaApiLangWidget(7); }, QStringLiteral("waapi:7"), QStringLiteral("business text")},
        {[] { return SysLanguages::chatSiteLangWidget(9); }, QStringLiteral("site:9"), QStringLiteral("visitor text")},
    };
    const int vie = int(SysLanguages::trLanguages().indexOf(SysLanguages::vie));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chatId.toStdString());
        std::unique_ptr<LanguagePicker> picker(c.make());
        picker->setCurrentIndex(vie);
        Q_EMIT picker->activated(vie);

        ASSERT_TRUE(waitUntil([&] {
            return Settings::box().get(Topic::msgTrId(c.text, QStringLiteral("vie"))).toString()
                   == QStringLiteral("[vie] ") + c.text;
        }));
        const QList<QJsonObject> &frames = server->channels().clientFrames();
        const auto sent = std::find_if(frames.cbegin(), frames.cend(), [&](const QJsonObject &frame) {
            const QJsonObject data = QJsonDocument::fromJson(frame.value("data").toString().toUtf8()).object();
            return frame.value("cmd").toInteger() == 500 && data.value("chat_id").toString() == c.chatId;
        });
        ASSERT_NE(sent, frames.cend());
        const QJsonObject data = QJsonDocument::fromJson(sent->value("data").toString().toUtf8()).object();
        EXPECT_EQ(data.value("target").toString(), QStringLiteral("vie"));
        EXPECT_EQ(data.value("querys").toArray(), QJsonArray{c.text});
    }
}

} // namespace
