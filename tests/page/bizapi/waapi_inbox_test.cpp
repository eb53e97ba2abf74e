// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "toast_log.h"

#include "api/api_box.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/wa_message_send.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/routes/navigation.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

TEST(WaapiLists, PreviewOfTheNewestMessage)
{
    // Without the settings box nothing is stored: no message, no time.
    WaContact contact;
    contact.id = 61;
    EXPECT_EQ(WaContactExt::lastMsgDesc(contact), QStringLiteral("No recent message records"));
    EXPECT_EQ(WaContactExt::lastMsgTime(contact), QString());

    // The text rows of the bodies that show no picture.
    WaMessage message;
    message.waId = 1;
    struct Case
    {
        const char *content;
        const char *shown;
    };
    const Case cases[] = {
        {R"({"type":"text","text":{"body":"Hi"}})", "Hi"},
        {R"({"type":"template","template":{"name":"gone","language":"en","components":[]},"text":{"body":"x"}})",
         "Template Message [gone]"}, // a template wins over a text; its record is not stored
        {R"({"type":"document","document":{"link":"http://f/a.pdf","filename":"price.pdf"}})", "price.pdf"},
        {R"({"type":"audio","audio":{"link":"http://f/a.mp3"}})", "A voice message"},
        {R"({"type":"whatever"})", "An unknown message"},
        {"not json", "An unknown message"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        message.content = QString::fromUtf8(c.content);
        const QList<InboxMessage> rows = WaapiInboxAdapter::toMessages(message);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().kind, InboxMessage::Kind::Text);
        EXPECT_EQ(rows.first().text, QString::fromUtf8(c.shown));
    }
    // A picture with a caption is two rows; an empty caption adds none.
    message.content = QStringLiteral(R"({"type":"image","image":{"link":"http://f/a.png","caption":"look"}})");
    QList<InboxMessage> rows = WaapiInboxAdapter::toMessages(message);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).kind, InboxMessage::Kind::Image);
    EXPECT_EQ(rows.at(0).text, QStringLiteral("http://f/a.png"));
    EXPECT_EQ(rows.at(1).text, QStringLiteral("look"));
    message.content = QStringLiteral(R"({"type":"image","image":{"link":"http://f/a.png","caption":""}})");
    EXPECT_EQ(WaapiInboxAdapter::toMessages(message).size(), 1);

    // The lists' filter: name (letter case counting) or the number's digits.
    contact.name = QStringLiteral("Dana");
    contact.number = 15555550180;
    EXPECT_TRUE(WaapiInbox::matches(contact, QStringLiteral("Dan")));
    EXPECT_TRUE(WaapiInbox::matches(contact, QStringLiteral("550180")));
    EXPECT_FALSE(WaapiInbox::matches(contact, QStringLiteral("dana")));
    EXPECT_FALSE(WaapiInbox::matches(contact, QStringLiteral("+1555")));
}

class WaapiInboxStartUp : public AppTest::AppFixture
{
protected:
    template<typename T>
    T *shown()
    {
        for (T *w : view->findChildren<T *>())
            if (w->isVisibleTo(view.get()))
                return w;
        return nullptr;
    }

    static QStringList texts(const InboxShell &pane)
    {
        QStringList all;
        const TranscriptModel *model = pane.transcript()->transcript();
        for (int i = 0; i < model->rowCount(); ++i)
            all << model->at(i).text;
        return all;
    }

    QList<QJsonObject> sends()
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.method == QLatin1String("POST") && r.path.contains(QLatin1String("/bus/wa_api/send/1")))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }

    // A message of the contact, as the back-end stores it before it says so on the channel.
    void contactWrites(qint64 id, const QString &text)
    {
        server.state().tables[QStringLiteral("wa_messages")].append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
            {QStringLiteral("phone_id"), 11}, {QStringLiteral("contact_id"), 61}, {QStringLiteral("message_id"), QString()},
            {QStringLiteral("message_type"), QStringLiteral("text")}, {QStringLiteral("inout"), true},
            {QStringLiteral("message_status"), QString()}, {QStringLiteral("country_code"), QString()},
            {QStringLiteral("error_message"), QString()},
            {QStringLiteral("content"), QString::fromUtf8(Record::toJsonText(WaMessageSend::ofText(text)))},
            {QStringLiteral("statue_content"), QString()}, {QStringLiteral("loss_content"), QString()},
            {QStringLiteral("update_at"), 1767226000}, {QStringLiteral("send_at"), 1767226000},
            {QStringLiteral("create_at"), 1767226000}});
        // The chat's earlier reading is older than the cache age the channel's refresh accepts.
    ApiBox::instance().clearCache();
    ASSERT_EQ(server.channels().push(347, QStringLiteral("11|61")), 1);
    }

    // Signs in, opens the Business API inbox of the workspace and a chat with Dana from the contacts.
    InboxShell *openDana()
    {
        signIn();
        EXPECT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }, std::chrono::seconds(10)));
        Settings::imPlatform.set(WaapiInbox::Platform);
        Navigation::go(QStringLiteral("/workspace"));
        WaapiHostBox *numbers = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (numbers = shown<WaapiHostBox>()) && numbers->shownNumbers().size() == 2; }))
            << "both sender numbers, from the accounts the sign-in stored";
        if (!numbers)
            return nullptr;
        EXPECT_EQ(numbers->shownNumbers(), (QList<qint64>{11, 12}));
        EXPECT_EQ(shown<WaapiHomeBoxPage>(), nullptr) << "no number chosen: no middle column";
        QWidget *card = nullptr;
        for (QWidget *w : numbers->findChildren<QWidget *>(QStringLiteral("WaapiHostCard")))
            if (w->property("numberId").toLongLong() == 11)
                card = w;
        EXPECT_NE(card, nullptr);
        if (!card)
            return nullptr;
        QTest::mouseClick(card, Qt::LeftButton);
        EXPECT_EQ(WaapiInbox::numberSel.get(), 11);
        WaapiHomeBoxPage *home = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return (home = shown<WaapiHomeBoxPage>()) && home->contacts()
                   && home->contacts()->shownContacts() == QList<qint64>{62, 61};
        })) << "the number's contacts, the latest change first";
        if (!home)
            return nullptr;
        home->contacts()->startChat(61);
        EXPECT_TRUE(waitUntil([&] { return home->tabs()->currentIndex() == 1; })) << "the chats tab";
        EXPECT_TRUE(waitUntil([&] { return home->chats()->shownChats() == QList<qint64>{61}; }));
        InboxShell *pane = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            pane = shown<InboxShell>();
            return pane && pane->transcript() && texts(*pane) == QStringList{QStringLiteral("Hi"), QStringLiteral("Hello")};
        })) << "the chat's history, oldest first: " << (pane && pane->transcript() ? texts(*pane).join(QLatin1Char('|')).toStdString() : std::string(pane ? "no transcript" : "no pane"));
        return pane;
    }
};

// Through the start-up: the numbers, a number's contacts, a chat started, a message pushed by
// the back-end (347) redraws it without a waiting-queue entry; the same message while another
// inbox is shown joins the queue.
TEST_F(WaapiInboxStartUp, IncomingMessagesReachTheOpenChatOrTheQueue)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Settings::box().get(Topic::waConversation(61)).toList().size(), 2);
    contactWrites(901, QStringLiteral("Is it in stock?"));
    ASSERT_TRUE(waitUntil([&] { return !texts(*pane).isEmpty() && texts(*pane).last() == QStringLiteral("Is it in stock?"); }));
    EXPECT_TRUE(Boxes::waMessages().contains(901));
    EXPECT_FALSE(Settings::wattingChat.get().contains(QStringLiteral("waapi,11|61"))) << "the chat is open";
    auto *chats = shown<WaChatsBoxPage>();
    ASSERT_NE(chats, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        const auto *preview = chats->findChild<QWidget *>(QStringLiteral("WaapiChatPreview"));
        return preview && preview->toolTip() == QStringLiteral("Is it in stock?");
    })) << "the chat's line shows the new message";

    Settings::imPlatform.set(QStringLiteral("whatsapp"));
    contactWrites(902, QStringLiteral("Hello?"));
    ASSERT_TRUE(waitUntil([] { return Settings::wattingChat.get().value(0) == QStringLiteral("waapi,11|61"); }))
        << "another inbox is shown: the chat waits";

    // Command 346 reads the number's contacts again.
    server.state().tables[QStringLiteral("wa_contacts")].append(
        QJsonObject{{QStringLiteral("id"), 63}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
                    {QStringLiteral("wa_phone_id"), 11}, {QStringLiteral("group_id"), 0},
                    {QStringLiteral("name"), QStringLiteral("Finn")}, {QStringLiteral("number"), qint64(15555550182)},
                    {QStringLiteral("avatar"), false}, {QStringLiteral("update_at"), qint64(1767229000)},
                    {QStringLiteral("create_at"), qint64(1767229000)}});
    ASSERT_EQ(server.channels().push(346, QStringLiteral("11")), 1);
    ASSERT_TRUE(waitUntil([] {
        return Settings::box().get(Topic::waBusinessApiContacts(11)).toList().value(0).toLongLong() == 63;
    }));
    ASSERT_TRUE(waitUntil([] { return Settings::box().get(Topic::waConversation(61)).toList().size() == 4; }))
        << "the chat was read again for the second message";
}

// The composer posts the send request of the contact's account from its sender number: a text, a
// translated text (the typed text kept for the bubble), a picture and a document by their public
// addresses; each send reads the chat again.
TEST_F(WaapiInboxStartUp, SendsPostTheirBodies)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->composer(), nullptr);
    WsChat::trSend.set(false);
    pane->composer()->field()->setPlainText(QStringLiteral("  Yes, it is.  "));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_EQ(sends().size(), 1);
    EXPECT_EQ(sends().at(0), QJsonObject({{QStringLiteral("from"), QStringLiteral("15555550170")},
                                          {QStringLiteral("to"), QJsonArray{QStringLiteral("15555550180")}},
                                          {QStringLiteral("body"), Record::toJson(WaMessageSend::ofText(QStringLiteral("Yes, it is.")))}}));
    ASSERT_TRUE(waitUntil([&] { return !texts(*pane).isEmpty() && texts(*pane).last() == QStringLiteral("Yes, it is."); }))
        << "the stand-in keeps the sent message and the chat is read again";
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty());

    pane->composer()->translateSwitch()->setChecked(true);
    QComboBox *language = pane->composer()->languageBox();
    const int german = language->findData(QStringLiteral("de"));
    ASSERT_GE(german, 0);
    language->setCurrentIndex(german);
    Q_EMIT language->activated(german);
    EXPECT_EQ(Settings::chatMeSendLang(QStringLiteral("im:61")).get(), QStringLiteral("de"))
        << "the chat's send language lives under its composer's key";
    pane->composer()->field()->setPlainText(QStringLiteral("Thanks"));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_EQ(sends().size(), 2);
    EXPECT_EQ(sends().at(1).value(QStringLiteral("body")).toObject(),
              Record::toJson(WaMessageSend::ofText(QStringLiteral("[de] Thanks"))))
        << QJsonDocument(sends().at(1)).toJson().toStdString();
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[de] Thanks"))).toString(), QStringLiteral("Thanks"));
    pane->composer()->translateSwitch()->setChecked(false);

    Deployment deployment = Deployment::current();
    deployment.storeHost = server.baseUrl();
    Deployment::setCurrent(deployment);
    const QString picture = documents.path() + QStringLiteral("/bike.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    MvTest::waitTask(pane->composer()->sendPicture(picture, QStringLiteral("our bike")));
    ASSERT_EQ(sends().size(), 3);
    const QJsonObject image3 = sends().at(2).value(QStringLiteral("body")).toObject();
    EXPECT_EQ(image3.value(QStringLiteral("type")).toString(), QStringLiteral("image"));
    EXPECT_TRUE(image3.value(QStringLiteral("image")).toObject().value(QStringLiteral("link")).toString().startsWith(QStringLiteral("http")));
    EXPECT_EQ(image3.value(QStringLiteral("image")).toObject().value(QStringLiteral("caption")).toString(), QStringLiteral("our bike"));

    const QString document = documents.path() + QStringLiteral("/price.pdf");
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 price list");
    file.close();
    WaapiInbox::setFilePicker([document] { return document; });
    auto *fileButton = pane->composer()->findChild<QPushButton *>(QStringLiteral("WaapiSelectFile"));
    ASSERT_NE(fileButton, nullptr);
    fileButton->click();
    FileSend *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : QApplication::allWidgets())
            if ((dialog = qobject_cast<FileSend *>(w)) && dialog->objectName() == QStringLiteral("WaapiFileSend"))
                return true;
        return false;
    })) << "the file is shown before it is sent";
    dialog->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sends().size() == 4; }, std::chrono::seconds(10)));
    const QJsonObject doc = sends().at(3).value(QStringLiteral("body")).toObject();
    EXPECT_EQ(doc.value(QStringLiteral("type")).toString(), QStringLiteral("document"));
    EXPECT_EQ(doc.value(QStringLiteral("document")).toObject().value(QStringLiteral("caption")).toString(), QString());
    WaapiInbox::setFilePicker({});
}

// A chat whose sender number is not stored sends nothing and uploads nothing.
TEST_F(WaapiInboxStartUp, NoSenderNumberNoUpload)
{
    signIn();
    WaContact stray;
    stray.id = 77;
    stray.uid = 1001;
    stray.waId = 1;
    stray.waPhoneId = 999;
    stray.name = QStringLiteral("Stray");
    stray.number = 15555550199;
    Boxes::waContacts().put(77, stray);
    const qsizetype before = server.requests().size();
    const ApiResult sent = MvTest::waitTask(WaapiInbox::sendMedia(77, QStringLiteral("video"), documents.path() + QStringLiteral("/x.mp4"), {}));
    EXPECT_FALSE(sent.ok);
    EXPECT_EQ(sent.msg, QStringLiteral("Failed to find the sending number"));
    EXPECT_EQ(server.requests().size(), before) << "nothing was asked of the back-end";
}

} // namespace

namespace {

// The Business API area through the router: the accounts of the sign-in, registration posts the
// four texts as typed, and the refresh tells a failure as a failure.
TEST_F(WaapiInboxStartUp, AccountsAreaRegistersAndRefreshes)
{
    signIn();
    Navigation::go(QStringLiteral("/wa/account_reg"));
    WaBoxPage *frame = nullptr;
    WaAccountForm *form = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        frame = view->findChild<WaBoxPage *>();
        form = view->findChild<WaAccountForm *>();
        return frame && form && frame->shownAccounts() == QList<qint64>{1, 2};
    }));
    EXPECT_EQ(Settings::waBusApiSel.get(), 0) << "the registration page chooses no account";
    auto *password = form->findChild<QLineEdit *>(QStringLiteral("apipwd"));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    for (const auto &[id, text] : {std::pair{"name", " New Shop "}, {"origin_id", "org-3"}, {"apikey", "k3"}, {"apipwd", "p3"}}) {
        auto *field = form->findChild<QLineEdit *>(QString::fromLatin1(id));
        ASSERT_NE(field, nullptr) << id;
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    ApiBox::instance().clearCache(); // the sign-in's reading is older than the refresh's 2 s
    MvTest::waitTask(form->submit());
    QJsonObject posted;
    for (const Standin::LoggedRequest &r : server.requests())
        if (r.path.endsWith(QLatin1String("/bus/wa_api/account/add")))
            posted = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(posted.value(QStringLiteral("name")).toString(), QStringLiteral(" New Shop ")) << "sent as typed";
    EXPECT_EQ(posted.value(QStringLiteral("id")).toInteger(), 0);
    EXPECT_EQ(posted.value(QStringLiteral("apipwd")).toString(), QStringLiteral("p3"));
    ASSERT_TRUE(waitUntil([&] { return frame->shownAccounts().size() == 3; })) << "the refresh after it lists the new account";

    // A card chooses its account before it goes to the account's screen.
    QWidget *card = nullptr;
    for (QWidget *w : frame->findChildren<QWidget *>(QStringLiteral("WaAccountCard")))
        if (w->property("accountId").toLongLong() == 2)
            card = w;
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(Settings::waBusApiSel.get(), 2);
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaAccountForm *>() == nullptr; })) << "the account's screen is shown";

    server.setFault(QStringLiteral("GET /bus/wa_api/account/list"), Standin::Fault::envelope(500, QStringLiteral("try later")));
    ApiBox::instance().clearCache();
    frame = view->findChild<WaBoxPage *>();
    ASSERT_NE(frame, nullptr);
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    MvTest::waitTask(frame->refresh());
    qApp->removeEventFilter(&toasts);
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("try later"))) << toasts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(toasts.texts.contains(QStringLiteral("Success"))) << "a failed refresh is not told as a success";
}

} // namespace
