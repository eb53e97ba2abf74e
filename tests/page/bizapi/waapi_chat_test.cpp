// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "business_contact.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/wa_message_send.h"
#include "page/bizapi/waapi_chat.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>

using namespace ApiTest;

namespace {

InboxOutgoing outgoing(const QString &text, const QString &picture = {},
                       InboxOutgoing::Kind kind = InboxOutgoing::Kind::Picture)
{
    InboxOutgoing message;
    message.text = text;
    message.pictureKey = picture;
    message.kind = picture.isEmpty() ? InboxOutgoing::Kind::Text : kind;
    return message;
}

class WaapiChatTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        const WaContact dana = MvTest::dana();
        Boxes::waContacts().put(61, dana);
        WaContact stray = dana;
        stray.id = 77;
        stray.waPhoneId = 999; // no such sender number
        Boxes::waContacts().put(77, stray);
        WsChat::trSend.set(false);
    }

    QList<QJsonObject> sends() const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.method == QLatin1String("POST") && r.path == apiPath(QStringLiteral("/bus/wa_api/send/1")))
                out << r.json().object();
        return out;
    }
    qsizetype historyReads() const
    {
        return server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/message/list/61"))).size();
    }
};

// A chosen file goes by its ending, letter case counting; only a voice message goes without its
// dialog (the composer's file button).
TEST(WaapiChatKinds, AFileGoesByItsEnding)
{
    using Kind = InboxOutgoing::Kind;
    const struct
    {
        const char *path;
        Kind kind;
    } cases[] = {{"/a/voice.mp3", Kind::Voice},      {"/a/voice.opus", Kind::Voice},
                 {"/a/clip.mp4", Kind::Video},       {"/a/clip.mov", Kind::Video},
                 {"/a/CLIP.MOV", Kind::Document},    {"/a/price.pdf", Kind::Document},
                 {"/a/mp4", Kind::Document},         {"/a/clip.mp4.txt", Kind::Document}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WaapiChat::fileKind(QString::fromLatin1(c.path)), c.kind);
    }
}

// A text goes from the contact's sender number to its number and the chat is read again; with
// translation on it goes translated (the typed text kept under the translation), and as typed
// when the translation fails.
TEST_F(WaapiChatTest, ATextGoesTranslatedOrAsTyped)
{
    const WaapiChat chat(61);
    ASSERT_TRUE(chat.sender().has_value());
    EXPECT_EQ(chat.sender()->id, 11);

    ASSERT_TRUE(run(chat.send(outgoing(QStringLiteral("Yes")))).ok);
    ASSERT_EQ(sends().size(), 1);
    EXPECT_EQ(sends().at(0), QJsonObject({{"from", "15555550170"},
                                          {"to", QJsonArray{"15555550180"}},
                                          {"body", Record::toJson(WaMessageSend::ofText(QStringLiteral("Yes")))}}));
    EXPECT_GE(historyReads(), 1) << "the chat is read again";

    WsChat::trSend.set(true);
    Settings::chatMeSendLang(QStringLiteral("im:61")).set(QStringLiteral("de"));
    ASSERT_TRUE(run(chat.send(outgoing(QStringLiteral("Thanks")))).ok);
    EXPECT_EQ(sends().at(1).value("body").toObject(), Record::toJson(WaMessageSend::ofText(QStringLiteral("[de] Thanks"))));
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[de] Thanks"))).toString(), QStringLiteral("Thanks"));

    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    ASSERT_TRUE(run(chat.send(outgoing(QStringLiteral("Danke"), QStringLiteral("http://f/a.png")))).ok);
    const QJsonObject picture = sends().at(2).value("body").toObject();
    EXPECT_EQ(picture.value("type").toString(), QStringLiteral("image"));
    EXPECT_EQ(picture.value("image").toObject().value("caption").toString(), QStringLiteral("Danke"));
}

// Without the contact's sender number nothing is sent, and the reason is said; a medium is
// uploaded first and refused at its send. A refused send does not read the chat again.
TEST_F(WaapiChatTest, NoSenderNothingGoes)
{
    useStandinStore();
    const WaapiChat stray(77);
    EXPECT_FALSE(stray.sender().has_value());
    const Tools::ChatUpload upload = run(stray.upload(documents.write(QStringLiteral("x.mp4"), "clip")));
    ASSERT_TRUE(upload.ok) << "the file goes up before the sender is looked for: " << upload.msg.toStdString();
    const qsizetype before = server->requests().size();
    const ApiResult media = run(stray.send(outgoing({}, upload.value, InboxOutgoing::Kind::Video)));
    EXPECT_FALSE(media.ok);
    EXPECT_EQ(media.msg, S::nofindsend());
    EXPECT_FALSE(run(WaapiChat(12345).send(outgoing(QStringLiteral("Hi")))).ok) << "no such contact";
    EXPECT_EQ(server->requests().size(), before) << "nothing was asked of the back-end";
    EXPECT_TRUE(sends().isEmpty());

    server->setFault(QStringLiteral("POST /bus/wa_api/send/<account>"), Standin::Fault::envelope(500, QStringLiteral("quota")));
    const ApiResult refused = run(WaapiChat(61).send(outgoing(QStringLiteral("Hi"))));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("quota"));
    EXPECT_EQ(historyReads(), 0);
}

// A video, a document and a voice message are uploaded to the object store and go by their
// public addresses (only a picture carries a caption); the send still ends when the value that
// started it is gone.
TEST_F(WaapiChatTest, AMediumGoesByItsAddress)
{
    useStandinStore();
    const struct
    {
        const char *file;
        InboxOutgoing::Kind kind;
        const char *type;
    } cases[] = {{"ride.mp4", InboxOutgoing::Kind::Video, "video"},
                 {"price.pdf", InboxOutgoing::Kind::Document, "document"},
                 {"hello.opus", InboxOutgoing::Kind::Voice, "audio"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const QString path = documents.write(QString::fromLatin1(c.file), "some bytes");
        ASSERT_FALSE(path.isEmpty());
        auto chat = std::make_unique<WaapiChat>(61);
        const Tools::ChatUpload uploaded = run(chat->upload(path));
        ASSERT_TRUE(uploaded.ok) << uploaded.msg.toStdString();
        ASSERT_TRUE(uploaded.value.startsWith(QStringLiteral("http")));
        const qsizetype before = sends().size();
        auto pending = chat->send(outgoing(QStringLiteral("not a caption"), uploaded.value, c.kind));
        chat.reset();
        ASSERT_TRUE(run(std::move(pending)).ok);
        ASSERT_EQ(sends().size(), before + 1);
        const QJsonObject body = sends().constLast().value("body").toObject();
        EXPECT_EQ(body.value("type").toString(), QString::fromLatin1(c.type));
        const QJsonObject medium = body.value(QString::fromLatin1(c.type)).toObject();
        EXPECT_EQ(medium.value("link").toString(), uploaded.value);
        if (c.kind == InboxOutgoing::Kind::Voice)
            EXPECT_TRUE(medium.value("caption").isNull()) << "a voice message goes by its address alone";
        else
            EXPECT_EQ(medium.value("caption"), QJsonValue(QString())) << "a video or a document has no caption";
    }
    EXPECT_GE(historyReads(), 1) << "the chat is read again";
}

} // namespace
