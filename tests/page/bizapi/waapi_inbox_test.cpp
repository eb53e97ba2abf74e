// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "app_fixture.h"
#include "business_contact.h"
#include "generated/l10n.h"
#include "inbox_fixture.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/chat_bubble.h"
#include "kit/chat/media_views.h"
#include "kit/chat/msg_text.h"
#include "kit/chat/round_box.h"
#include "kit/inbox/inbox_send.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "long_used_store.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "painted_rows.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/waapi_bubbles.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/bizapi/waapi_manage_looks.h"
#include "page/routes/navigation.h"
#include "service/uploads.h"
#include "toast_log.h"
#include "util/config/config.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {

// The tool tip over the line under a chat's name: the chat's newest message in full.
QString previewTip(WaChatsBoxPage *chats, qint64 contactId)
{
    QListView *view = chats->list()->view();
    const QRect row = PaintedRows::rectOf(view, QString::number(contactId));
    const WaContact *contact = chats->list()->recordAt(view->indexAt(row.center()));
    if (row.isEmpty() || !contact)
        return {};
    const QRect under = WaapiChatCard::placesOf(row, *contact, chats->selection().contains(contactId)).under;
    return PaintedRows::tipAt(view, QPoint(under.right() - 10, under.center().y()));
}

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
        {R"({"type":"image","image":{"link":"http://f/a.png","caption":"look"}})", "A picture message"},
        {R"({"type":"video","video":{"link":"http://f/a.mp4","caption":""}})", "A video message"},
        {R"({"type":"whatever"})", "An unknown message"},
        {"not json", "An unknown message"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        message.content = QString::fromUtf8(c.content);
        const QList<InboxMessage> rows = WaapiInboxAdapter::toMessages(message);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().kind, InboxMessage::Kind::Own) << "every message is its own bubble";
        EXPECT_EQ(rows.first().text, QString::fromUtf8(c.shown));
    }

    // The lists' filter: name (letter case counting) or the number's digits.
    contact.name = QStringLiteral("Dana");
    contact.number = 15555550180;
    EXPECT_TRUE(WaapiInbox::matches(contact, QStringLiteral("Dan")));
    EXPECT_TRUE(WaapiInbox::matches(contact, QStringLiteral("550180")));
    EXPECT_FALSE(WaapiInbox::matches(contact, QStringLiteral("dana")));
    EXPECT_FALSE(WaapiInbox::matches(contact, QStringLiteral("+1555")));
}

// A body of no part the bubbles draw, or one that cannot be read, shows the system's own fixed
// words, in no message text (nothing to translate or copy) and without a delivery status.
TEST(WaapiBubbles, ABodyOfNoKnownPartShowsTheFixedText)
{
    WaMessage message;
    message.uid = 1001;
    message.waId = 1;
    message.messageStatus = QStringLiteral("sent");
    const std::optional<WaMessageSend> partless = WaMessageSend::readContent(QStringLiteral(R"({"type":"whatever"})"));
    ASSERT_TRUE(partless.has_value());
    for (const std::optional<WaMessageSend> &body : {partless, std::optional<WaMessageSend>()}) {
        for (const bool inout : {true, false}) {
            SCOPED_TRACE(body ? "no part" : "unreadable");
            SCOPED_TRACE(inout ? "received" : "sent");
            message.inout = inout;
            QWidget holder;
            BubbleRow *row = WaMessageSendExt::getMessageWidget(body, Topic::wslang(61), message, true, &holder);
            ASSERT_NE(row, nullptr);
            QStringList shown;
            for (const QLabel *label : row->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    shown << label->text();
            EXPECT_EQ(shown, QStringList{QStringLiteral("未知类型消息")});
            EXPECT_EQ(row->findChild<MsgText *>(), nullptr);
            EXPECT_EQ(row->sideLabel(), nullptr);
            EXPECT_TRUE(row->hasNip());
        }
    }
}

// The Business API inbox as the workspace shows it, without the start-up: the sender numbers, the
// chosen number's lists and the chat pane side by side, built from the screens the Business API
// registers, against the stand-in with a credential store of the test's own.
class WaapiInboxFixture : public InboxFixtureBase
{
protected:
    void SetUp() override
    {
        WaCredentials::setStore(secrets);
        InboxFixtureBase::SetUp();
        registerBizApiInboxScreens(panes);
    }

    void TearDown() override
    {
        view.reset();
        InboxFixtureBase::TearDown();
        WaCredentials::forget();
        WaCredentials::setStore(nullptr);
    }

    // The three screens of the inbox in a window of their own, as the workspace lays them out.
    void showInbox()
    {
        view = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(view.get());
        for (const char *screen : {"WaapiHostBox", "WaapiHomeBoxPage", "WaapiChatBox"})
            row->addWidget(panes.build(QString::fromLatin1(screen), RouteState()));
        view->resize(1400, 800);
        view->show();
    }

    // The first widget of the kind that is visible in the window, else null.
    template<typename T>
    T *shown()
    {
        return MvTest::firstShown<T>(view.get());
    }

    // A small picture of one colour in the documents folder; "" when it could not be written.
    QString pictureFile(const QString &name, const QColor &colour)
    {
        const QString path = documents.file(name);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path) ? path : QString();
    }

    QList<QJsonObject> sends()
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.method == QLatin1String("POST") && r.path.contains(QLatin1String("/bus/wa_api/send/1")))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }

    // A message of the contact, as the back-end stores it before it says so on the channel.
    void contactWrites(qint64 id, const QString &text)
    {
        server->state().tables[QStringLiteral("wa_messages")].append(QJsonObject{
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
    ASSERT_EQ(server->channels().push(347, QStringLiteral("11|61")), 1);
    }

    // A message of the chat with Dana as the back-end keeps it.
    void storeMessage(qint64 id, bool in, qint64 uid, const WaMessageSend &body, const QString &status)
    {
        server->state().tables[QStringLiteral("wa_messages")].append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("uid"), uid}, {QStringLiteral("wa_id"), 1},
            {QStringLiteral("phone_id"), 11}, {QStringLiteral("contact_id"), 61}, {QStringLiteral("message_id"), QString()},
            {QStringLiteral("message_type"), body.type}, {QStringLiteral("inout"), in},
            {QStringLiteral("message_status"), status}, {QStringLiteral("country_code"), QString()},
            {QStringLiteral("error_message"), QString()},
            {QStringLiteral("content"), QString::fromUtf8(Record::toJsonText(body))},
            {QStringLiteral("statue_content"), QString()}, {QStringLiteral("loss_content"), QString()},
            {QStringLiteral("update_at"), 1767226000 + id}, {QStringLiteral("send_at"), 1767226000 + id},
            {QStringLiteral("create_at"), 1767226000 + id}});
    }

    // Signs in, opens the Business API inbox of the workspace and a chat with Dana from the contacts.
    InboxShell *openDana()
    {
        signIn();
        EXPECT_TRUE(waitUntil([&] { return server->channels().clients() > 0; }));
        Settings::imPlatform.set(WaapiInbox::Platform);
        showInbox();
        WaapiHostBox *numbers = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (numbers = shown<WaapiHostBox>()) && numbers->shownNumbers().size() == 2; }))
            << "both sender numbers, from the accounts the sign-in stored";
        if (!numbers)
            return nullptr;
        EXPECT_EQ(numbers->shownNumbers(), (QList<qint64>{11, 12}));
        EXPECT_EQ(shown<WaapiHomeBoxPage>(), nullptr) << "no number chosen: no middle column";
        QListView *cards = numbers->list()->view();
        EXPECT_TRUE(waitUntil([&] { return !PaintedRows::rectOf(cards, QStringLiteral("11")).isEmpty(); }));
        const QRect card = PaintedRows::rectOf(cards, QStringLiteral("11"));
        if (card.isEmpty())
            return nullptr;
        PaintedRows::click(cards, QPoint(card.left() + 40, card.center().y()));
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

    // Where the accounts' keys and passwords are kept, and the inbox's window.
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    std::unique_ptr<QWidget> view;
};

// The numbers, a number's contacts, a chat started, a message pushed by
// the back-end (347) redraws it without a waiting-queue entry; the same message while another
// inbox is shown joins the queue.
TEST_F(WaapiInboxFixture, IncomingMessagesReachTheOpenChatOrTheQueue)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Settings::box().get(Topic::waConversation(61)).toList().size(), 2);
    contactWrites(901, QStringLiteral("Is it in stock?"));
    ASSERT_TRUE(waitUntil([&] { return !texts(*pane).isEmpty() && texts(*pane).last() == QStringLiteral("Is it in stock?"); }));
    EXPECT_TRUE(Boxes::waMessages().contains(901));
    EXPECT_FALSE(WaitingQueue::entries().contains(QStringLiteral("waapi,11|61"))) << "the chat is open";
    auto *chats = shown<WaChatsBoxPage>();
    ASSERT_NE(chats, nullptr);
    ASSERT_TRUE(waitUntil([&] { return previewTip(chats, 61) == QStringLiteral("Is it in stock?"); }))
        << "the chat's line shows the new message";

    Settings::imPlatform.set(QStringLiteral("whatsapp"));
    contactWrites(902, QStringLiteral("Hello?"));
    ASSERT_TRUE(waitUntil([] { return WaitingQueue::entries().value(0) == QStringLiteral("waapi,11|61"); }))
        << "another inbox is shown: the chat waits";

    // Command 346 reads the number's contacts again.
    server->state().tables[QStringLiteral("wa_contacts")].append(
        QJsonObject{{QStringLiteral("id"), 63}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
                    {QStringLiteral("wa_phone_id"), 11}, {QStringLiteral("group_id"), 0},
                    {QStringLiteral("name"), QStringLiteral("Finn")}, {QStringLiteral("number"), qint64(15555550182)},
                    {QStringLiteral("avatar"), false}, {QStringLiteral("update_at"), qint64(1767229000)},
                    {QStringLiteral("create_at"), qint64(1767229000)}});
    ASSERT_EQ(server->channels().push(346, QStringLiteral("11")), 1);
    ASSERT_TRUE(waitUntil([] {
        return Settings::box().get(Topic::waBusinessApiContacts(11)).toList().value(0).toLongLong() == 63;
    }));
    ASSERT_TRUE(waitUntil([] { return Settings::box().get(Topic::waConversation(61)).toList().size() == 4; }))
        << "the chat was read again for the second message";
}

// The header's contact tile: the number as the name's tooltip, the country's flag and the newest
// message under it; a message pushed by the back-end changes that line, and the pane stays.
// A muted chat shows the "volume off" mark after its name, in the header as in the chat list.
TEST_F(WaapiInboxFixture, AMutedChatShowsTheVolumeOffMark)
{
    signIn();
    Boxes::waContacts().put(61, MvTest::businessContact(61, 11, QStringLiteral("Dana"), 15555550180));
    WaapiInboxAdapter adapter;
    const std::optional<InboxConversation> dana = adapter.conversation(ChatKey::direct(61));
    ASSERT_TRUE(dana.has_value());
    const auto muteMark = [&]() -> std::optional<InboxMark> {
        for (const InboxMark &mark : adapter.partner(*dana).marks)
            if (mark.name == QStringLiteral("WaapiMuteMark"))
                return mark;
        return std::nullopt;
    };
    EXPECT_FALSE(muteMark());
    WaapiInbox::chatMute.set({QStringLiteral("61")});
    ASSERT_TRUE(muteMark());
    EXPECT_EQ(muteMark()->glyph, Icons::Fa::VolumeXmark);
    EXPECT_EQ(muteMark()->size, 15);

    // The category: a label mark of 18 in its colour, its name as the tip; the tile's trailing
    // button that changes it is a label too.
    ContactGroupModel customers;
    customers.id = 7031;
    customers.name = QStringLiteral("Customers");
    customers.color = QStringLiteral("#4CAF50");
    Boxes::contactCategories().put(customers.id, customers);
    WaContact filed = *Boxes::waContacts().find(61);
    filed.groupId = customers.id;
    Boxes::waContacts().put(61, filed);
    const QList<InboxMark> marks = adapter.partner(*dana).marks;
    const auto category = std::find_if(marks.cbegin(), marks.cend(),
                                       [](const InboxMark &m) { return m.name == QStringLiteral("WaapiCategoryMark"); });
    ASSERT_NE(category, marks.cend());
    EXPECT_EQ(category->glyph, Icons::Fa::Tag);
    EXPECT_EQ(category->size, 18);
    EXPECT_EQ(category->tip, QStringLiteral("Customers"));
    ASSERT_TRUE(adapter.partner(*dana).trailing.has_value());
    EXPECT_EQ(adapter.partner(*dana).trailing->glyph, Icons::Fa::Tag);
}

TEST_F(WaapiInboxFixture, HeaderTileFollowsTheNewestMessage)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->partnerName(), nullptr);
    EXPECT_EQ(pane->partnerName()->text(), QStringLiteral("Dana"));
    EXPECT_EQ(pane->partnerName()->toolTip(), QStringLiteral("+15555550180"));
    const auto *tile = pane->header()->findChild<QWidget *>(QStringLiteral("InboxPartnerTile"));
    ASSERT_NE(tile, nullptr);
    EXPECT_NE(tile->findChild<QWidget *>(QStringLiteral("WaapiCountryFlag")), nullptr);
    EXPECT_NE(tile->findChild<QWidget *>(QStringLiteral("WaapiCategoryMark")), nullptr) << "the category after the name";
    // Left to right: the 320-wide tile ending in its label button, the language picker, a free
    // space, then sync and location.
    const auto *box = pane->header()->findChild<QWidget *>(QStringLiteral("InboxPartnerBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 320);
    const auto *tag = box->findChild<QWidget *>(QStringLiteral("WaapiTagEdit"));
    ASSERT_NE(tag, nullptr) << "the label button is the tile's own";
    EXPECT_GT(tag->x(), box->width() / 2);
    const auto *language = pane->header()->findChild<QWidget *>(QStringLiteral("WaapiReceiveLanguage"));
    const auto *sync = pane->header()->findChild<QWidget *>(QStringLiteral("WaapiSync"));
    const auto *locate = pane->header()->findChild<QWidget *>(QStringLiteral("WaapiLocation"));
    ASSERT_TRUE(language && sync && locate);
    EXPECT_LT(language->x() - (box->x() + box->width()), 16) << "the picker follows the tile";
    EXPECT_GT(sync->x() - (language->x() + language->width()), 40) << "the free space comes before sync";
    EXPECT_LT(sync->x(), locate->x());
    ASSERT_NE(pane->partnerLine(), nullptr);
    EXPECT_EQ(pane->partnerLine()->text(), WaContactExt::lastMsgDesc(*Boxes::waContacts().find(61)));
    EXPECT_NE(pane->partnerLine()->text(), QStringLiteral("No recent message records"));

    const TranscriptView *transcript = pane->transcript();
    contactWrites(901, QStringLiteral("Is it in stock?"));
    ASSERT_TRUE(waitUntil([&] { return pane->partnerLine() && pane->partnerLine()->text() == QStringLiteral("Is it in stock?"); }))
        << (pane->partnerLine() ? pane->partnerLine()->text().toStdString() : std::string("no line"));
    EXPECT_EQ(pane->transcript(), transcript) << "only the line was made again";

    // A text too long for the tile is cut, whole in the tooltip; a sent one leads with "Me : ".
    const QString longText = QStringLiteral("Could you also tell me whether the blue one comes in size L and when it ships?");
    storeMessage(902, false, 1001, WaMessageSend::ofText(longText), QStringLiteral("sent"));
    ApiBox::instance().clearCache();
    ASSERT_EQ(server->channels().push(345, QStringLiteral("11|61")), 1);
    ASSERT_TRUE(waitUntil([&] { return pane->partnerLine()->toolTip() == QStringLiteral("Me : ") + longText; }));
    EXPECT_TRUE(pane->partnerLine()->text().endsWith(QChar(0x2026))) << pane->partnerLine()->text().toStdString();
}

// The composer posts the send request of the contact's account from its sender number: a text, a
// translated text (the typed text kept for the bubble), a picture and a document by their public
// addresses; each send reads the chat again.
TEST_F(WaapiInboxFixture, SendsPostTheirBodies)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->composer(), nullptr);
    // White, with a thin rule over its tools.
    ASSERT_TRUE(waitUntil([&] {
        return pane->composer()->width() > 500 && pane->composer()->toolRow()->isVisibleTo(pane->composer());
    }));
    EXPECT_TRUE(InboxTest::composerWhiteUnderARule(*pane->composer()));
    WsChat::trSend.set(false);
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    pane->composer()->field()->setPlainText(QStringLiteral("  Yes, it is.  "));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_EQ(sends().size(), 1);
    EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("Success")}) << "a text that went out is told";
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

    useStandinStore();
    const QString picture = pictureFile(QStringLiteral("bike.png"), Qt::darkGreen);
    ASSERT_FALSE(picture.isEmpty());
    pane->composer()->field()->setPlainText(QStringLiteral("typed before"));
    toasts.texts.clear();
    MvTest::waitTask(pane->composer()->sendPicture(picture, QStringLiteral("our bike")));
    qApp->removeEventFilter(&toasts);
    ASSERT_EQ(sends().size(), 3);
    EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("Success")}) << "a picture that went out is told";
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "a picture sent empties the field";
    const QJsonObject image3 = sends().at(2).value(QStringLiteral("body")).toObject();
    EXPECT_EQ(image3.value(QStringLiteral("type")).toString(), QStringLiteral("image"));
    EXPECT_TRUE(image3.value(QStringLiteral("image")).toObject().value(QStringLiteral("link")).toString().startsWith(QStringLiteral("http")));
    EXPECT_EQ(image3.value(QStringLiteral("image")).toObject().value(QStringLiteral("caption")).toString(), QStringLiteral("our bike"));

    // The folder button: a document after its dialog, a voice message at once; each that went out
    // empties the field, one the back-end refuses keeps it.
    const QString document = documents.write(QStringLiteral("price.pdf"), "%PDF-1.4 price list");
    const QString voice = documents.write(QStringLiteral("hello.opus"), "OggS voice");
    ASSERT_FALSE(document.isEmpty() || voice.isEmpty());
    QString picked = document;
    InboxComposer::setFilePicker([&picked] { return picked; });
    QPushButton *fileButton = pane->composer()->fileButton();
    ASSERT_NE(fileButton, nullptr);
    EXPECT_EQ(fileButton->toolTip(), QStringLiteral("Select File"));
    pane->composer()->field()->setPlainText(QStringLiteral("typed before the file"));
    fileButton->click();
    ASSERT_TRUE(waitUntil([&] { return pane->composer()->fileDialog() != nullptr; })) << "the file is shown before it is sent";
    pane->composer()->fileDialog()->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sends().size() == 4; }));
    const QJsonObject doc = sends().at(3).value(QStringLiteral("body")).toObject();
    EXPECT_EQ(doc.value(QStringLiteral("type")).toString(), QStringLiteral("document"));
    EXPECT_EQ(doc.value(QStringLiteral("document")).toObject().value(QStringLiteral("caption")).toString(), QString());
    ASSERT_TRUE(waitUntil([&] { return pane->composer()->field()->toPlainText().isEmpty(); }))
        << "a file sent empties the field";

    server->setFault(QStringLiteral("POST /bus/wa_api/send/<account>"), Standin::Fault::envelope(402, QStringLiteral("balance too low")));
    picked = voice;
    pane->composer()->field()->setPlainText(QStringLiteral("typed before the voice"));
    toasts.texts.clear();
    qApp->installEventFilter(&toasts);
    fileButton->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("balance too low")); }))
        << "a voice message goes at once; the refusal is told";
    qApp->removeEventFilter(&toasts);
    server->clearFaults();
    ASSERT_EQ(sends().size(), 5);
    EXPECT_EQ(sends().at(4).value(QStringLiteral("body")).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("audio"));
    EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("typed before the voice")) << "a refused file keeps the field";
    InboxComposer::setFilePicker({});
}

// The send-language picker is at most 110 wide, its entries without a blank in front, at 13 points.
TEST_F(WaapiInboxFixture, TheSendLanguagesStandAt13Points)
{
    WsChat::trSend.set(true);
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->composer(), nullptr);
    InboxComposer *composer = pane->composer();
    EXPECT_TRUE(InboxTest::sendLanguagesAt13(*composer));
    WsChat::trSend.set(false);
}

// The composer shares its text with the other inboxes' composers and the emoji panel: what is
// written there shows in the field and what is typed is written there, but a chat's composer
// opens empty, whatever that text holds; no draft of a chat comes back.
TEST_F(WaapiInboxFixture, TheComposerSharesTheInputText)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->composer(), nullptr);
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty());
    const QString greeting = QStringLiteral("Hi \U0001F600");
    ASSERT_TRUE(InboxTest::sharesTheInputText(*pane->composer(), greeting));

    const auto opened = [&](qint64 contact) {
        return waitUntil([&] {
            return pane->shown() && pane->shown()->key.text() == ChatKey::direct(contact).text() && pane->composer();
        });
    };
    WaapiInbox::currentChat.set(62);
    ASSERT_TRUE(opened(62));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "another chat's composer opens empty";
    WaapiInbox::currentChat.set(61);
    ASSERT_TRUE(opened(61));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "the text typed for Dana is not brought back";
    EXPECT_EQ(WsChat::input.get(), greeting + QLatin1Char('!')) << "the shared text stays until the next edit";
}

// The chat's bubbles through the pane's own rows: pictures, videos, documents and voice messages
// in their views, a sent bubble's delivery status beside it (none beside a video), the nip on the
// newest of each run (one side, one owner), and a new status read again on command 345.
TEST_F(WaapiInboxFixture, MediaBubblesShowTheirViewsAndStatuses)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    WaMessageSend video = WaMessageSend::ofMedia(QStringLiteral("video"), QStringLiteral("http://f/ride.mp4"));
    video.video->caption = QStringLiteral("our ride");
    WaMessageSend document = WaMessageSend::ofMedia(QStringLiteral("document"), QStringLiteral("http://f/p.pdf"));
    document.document->filename = QStringLiteral("price.pdf");
    storeMessage(903, false, 1001, video, QStringLiteral("delivered"));
    storeMessage(904, false, 1001, document, QStringLiteral("read"));
    storeMessage(905, true, 1001, WaMessageSend::ofMedia(QStringLiteral("audio"), QStringLiteral("http://f/v.opus")), QString());
    storeMessage(906, true, 1001, WaMessageSend::ofMedia(QStringLiteral("image"), QStringLiteral("http://f/a.png"), QStringLiteral("look")), QString());
    storeMessage(907, true, 1001, WaMessageSend::ofText(QStringLiteral("Thanks")), QString());
    ApiBox::instance().clearCache();
    ASSERT_EQ(server->channels().push(345, QStringLiteral("11|61")), 1);
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).size() == 7; })) << texts(*pane).join(QLatin1Char('|')).toStdString();

    const std::shared_ptr<TranscriptRows> rows = pane->adapter()->rows(*pane->shown());
    QWidget holder;
    QHash<qint64, BubbleRow *> bubbles;
    const TranscriptModel *model = pane->transcript()->transcript();
    for (int i = 0; i < model->rowCount(); ++i) {
        auto *bubble = qobject_cast<BubbleRow *>(rows->row(model->at(i), &holder));
        ASSERT_NE(bubble, nullptr);
        bubbles.insert(WaapiTranscriptRows::messageId(model->at(i)), bubble);
    }
    const auto side = [&](qint64 id) { return bubbles[id]->sideLabel() ? bubbles[id]->sideLabel()->text() : QString(); };
    EXPECT_EQ(side(2), QStringLiteral("sent"));
    EXPECT_EQ(side(903), QString()) << "a video shows no status";
    EXPECT_EQ(side(904), QStringLiteral("read"));
    EXPECT_EQ(side(1), QString()) << "nor does a received message";

    ASSERT_NE(bubbles[903]->findChild<ImageView *>(), nullptr);
    EXPECT_EQ(bubbles[903]->findChild<MsgText *>()->text(), QStringLiteral("our ride"));
    auto *file = bubbles[904]->findChild<FileView *>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(bubbles[904]->findChild<MsgText *>(), nullptr) << "an empty caption draws no line";
    EXPECT_NE(bubbles[905]->findChild<AudioView *>(), nullptr);
    ASSERT_NE(bubbles[906]->findChild<ImageView *>(), nullptr);
    EXPECT_EQ(bubbles[906]->findChild<MsgText *>()->text(), QStringLiteral("look"));

    QList<qint64> nips;
    for (auto it = bubbles.cbegin(); it != bubbles.cend(); ++it)
        if (it.value()->hasNip())
            nips << it.key();
    std::sort(nips.begin(), nips.end());
    EXPECT_EQ(nips, (QList<qint64>{1, 904, 907})) << "the newest of each run";

    // A received message of another owner after it: both close a run.
    WaMessage other = *Boxes::waMessages().find(907);
    other.id = 908;
    other.uid = 1002;
    Boxes::waMessages().put(908, other);
    QVariantList ids = Settings::box().get(Topic::waConversation(61)).toList();
    ids << qint64(908);
    Settings::box().put(Topic::waConversation(61), ids);
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).size() == 8; }));
    for (int i = 0; i < model->rowCount(); ++i) {
        const qint64 id = WaapiTranscriptRows::messageId(model->at(i));
        if (id == 907 || id == 908) {
            auto *bubble = qobject_cast<BubbleRow *>(rows->row(model->at(i), &holder));
            ASSERT_NE(bubble, nullptr);
            EXPECT_TRUE(bubble->hasNip()) << id;
        }
    }

    // A click on a text bubble copies its text.
    QLabel *thanks = nullptr;
    for (QLabel *label : bubbles[907]->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Thanks"))
            thanks = label;
    ASSERT_NE(thanks, nullptr);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(thanks, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Thanks"));

    // The transcript places the newest bubbles in view.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *row : pane->transcript()->viewport()->findChildren<BubbleRow *>(QStringLiteral("WaapiBubble")))
            if (row->property("messageId").toLongLong() == 907 && row->isVisible())
                return true;
        return false;
    }));

    // The back-end learns that "Hello" was read and says the chat changed.
    for (QJsonObject &row : server->state().tables[QStringLiteral("wa_messages")])
        if (row.value(QStringLiteral("id")).toInteger() == 2)
            row.insert(QStringLiteral("message_status"), QStringLiteral("read"));
    ApiBox::instance().clearCache();
    ASSERT_EQ(server->channels().push(345, QStringLiteral("11|61")), 1);
    ASSERT_TRUE(waitUntil([&] {
        for (int i = 0; i < model->rowCount(); ++i)
            if (WaapiTranscriptRows::messageId(model->at(i)) == 2)
                return model->at(i).key == QStringLiteral("2|read");
        return false;
    }));
    for (int i = 0; i < model->rowCount(); ++i)
        if (WaapiTranscriptRows::messageId(model->at(i)) == 2) {
            auto *hello = qobject_cast<BubbleRow *>(rows->row(model->at(i), &holder));
            ASSERT_NE(hello, nullptr);
            ASSERT_NE(hello->sideLabel(), nullptr);
            EXPECT_EQ(hello->sideLabel()->text(), QStringLiteral("read"));
        }
}

// A template message draws its stored template's example: the header only under the builder's
// lower-case words, a "TEXT" or "IMAGE" header of the Business API's own drawing nothing.
TEST_F(WaapiInboxFixture, TemplateBubblesDrawOnlyLowerCaseHeaders)
{
    struct Case
    {
        const char *format;
        bool title;
        bool placeholder;
    };
    const Case cases[] = {{"text", true, false}, {"TEXT", false, false}, {"image", false, true}, {"IMAGE", false, false}};
    WaMessage message;
    message.uid = 1001;
    message.waId = 1;
    message.inout = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        WaTemplate stored;
        stored.waId = 1;
        stored.name = QStringLiteral("offer");
        stored.components = QStringLiteral(R"([{"type":"HEADER","format":"%1","text":"Spring"},)"
                                           R"({"type":"BODY","text":"Ten off"},{"type":"FOOTER","text":"Bye"}])")
                                .arg(QLatin1String(c.format));
        Boxes::waTemplates().put(QStringLiteral("1_offer"), stored);
        WaMessageSend body;
        body.type = QStringLiteral("template");
        body.templ = WaMessageSendTemplate{QStringLiteral("offer"), QStringLiteral("en"), {}};
        QWidget holder;
        BubbleRow *row = WaMessageSendExt::getMessageWidget(body, Topic::wslang(61), message, true, &holder);
        ASSERT_NE(row, nullptr);
        auto *bubble = row->findChild<QWidget *>(QStringLiteral("WaapiTemplate"));
        ASSERT_NE(bubble, nullptr);
        QStringList lines;
        for (const QLabel *label : bubble->findChildren<QLabel *>())
            if (label->property("bubbleLine").isValid())
                lines << label->property("bubbleLine").toString() + QLatin1Char('=') + label->text();
        QStringList expected;
        if (c.title)
            expected << QStringLiteral("title=Spring");
        expected << QStringLiteral("text=Ten off") << QStringLiteral("footer=Bye");
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(bubble->findChild<RoundFrame *>() != nullptr, c.placeholder);
        if (c.placeholder) {
            const auto *media = bubble->findChild<QLabel *>(QStringLiteral("WaapiTemplateMedia"));
            ASSERT_NE(media, nullptr);
            EXPECT_EQ(media->pixmap().toImage(),
                      WaapiManage::mediaPicture(QLatin1String(c.format), 60, bubble->devicePixelRatioF()).toImage())
                << "the medium's own picture";
        }
    }
}

// A received text of one unbroken word, however long, leaves the open chat drawn: the bubble just
// above the newest one is drawn, measured by the at most 20,000 characters it shows.
TEST_F(WaapiInboxFixture, OneVeryLongWordLeavesTheChatDrawn)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    TranscriptView *transcript = pane->transcript();
    const TranscriptModel *model = transcript->transcript();
    const auto keyOf = [&](qint64 id) {
        for (int i = 0; i < model->rowCount(); ++i)
            if (WaapiTranscriptRows::messageId(model->at(i)) == id)
                return std::make_pair(i, model->at(i).key);
        return std::make_pair(-1, QString());
    };
    const auto shownInView = [&](const QString &key) {
        const QWidget *row = transcript->rowWidget(key);
        return row && row->isVisible() && row->geometry().intersects(transcript->viewport()->rect());
    };
    qint64 id = 950;
    for (const qsizetype length : {qsizetype(5'000), qsizetype(25'000), qsizetype(200'000), qsizetype(1'000'000)}) {
        SCOPED_TRACE(length);
        const qint64 longId = ++id;
        const qint64 newestId = ++id;
        storeMessage(longId, true, 1001, WaMessageSend::ofText(QString(length, QLatin1Char('w'))), QString());
        storeMessage(newestId, true, 1001, WaMessageSend::ofText(QStringLiteral("after it")), QString());
        ApiBox::instance().clearCache();
        ASSERT_EQ(server->channels().push(345, QStringLiteral("11|61")), 1);
        ASSERT_TRUE(waitUntil([&] { return keyOf(newestId).first >= 0; })) << "the two messages came";
        transcript->verticalScrollBar()->setValue(transcript->verticalScrollBar()->maximum());
        ASSERT_TRUE(waitUntil([&] { return shownInView(keyOf(newestId).second); })) << "the newest bubble is drawn";
        ASSERT_TRUE(waitUntil([&] { return shownInView(keyOf(longId).second); })) << "the long bubble is drawn";
        const auto [row, key] = keyOf(longId);
        QWidget *bubble = transcript->rowWidget(key);
        EXPECT_LT(bubble->heightForWidth(transcript->viewport()->width()), 40'000) << "at most 20,000 characters";
        EXPECT_TRUE(waitUntil([&, row = row] {
            return transcript->visualRect(model->index(row, 0)).height()
                   == bubble->heightForWidth(transcript->viewport()->width());
        })) << "the row is as tall as its bubble";
    }
}

// A video fetched from the back-end's store shows as a video (its still, or without one a tile
// with the play mark), never as the download box of a file that is not there.
TEST_F(WaapiInboxFixture, AFetchedVideoShowsAsAVideo)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    useStandinStore();
    const QString clip = documents.write(QStringLiteral("ride.mp4"), "not a picture stream");
    ASSERT_FALSE(clip.isEmpty());
    const QString link = MvTest::waitTask(Tools::uploadChatMediaUrl(clip)).value;
    ASSERT_TRUE(link.startsWith(QStringLiteral("http"))) << link.toStdString();
    storeMessage(910, true, 1001, WaMessageSend::ofMedia(QStringLiteral("video"), link), QString());
    ApiBox::instance().clearCache();
    ASSERT_EQ(server->channels().push(345, QStringLiteral("11|61")), 1);
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).size() == 3; }));

    const std::shared_ptr<TranscriptRows> rows = pane->adapter()->rows(*pane->shown());
    QWidget holder;
    const TranscriptModel *model = pane->transcript()->transcript();
    ImageView *video = nullptr;
    for (int i = 0; i < model->rowCount(); ++i)
        if (WaapiTranscriptRows::messageId(model->at(i)) == 910)
            if (QWidget *row = rows->row(model->at(i), &holder))
                video = row->findChild<ImageView *>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !video->downloading() && !video->localFile().isEmpty(); }));
    EXPECT_TRUE(video->localFile().endsWith(QStringLiteral(".mp4")));
    EXPECT_FALSE(video->picture()->isHidden());
    EXPECT_TRUE(video->placeholder()->isHidden());
}

// With translation on, a translation that fails sends the text as typed; a picture's caption goes
// translated.
TEST_F(WaapiInboxFixture, AFailedTranslationSendsTheTypedText)
{
    InboxShell *pane = openDana();
    ASSERT_NE(pane, nullptr);
    pane->composer()->translateSwitch()->setChecked(true);
    Settings::chatMeSendLang(QStringLiteral("im:61")).set(QStringLiteral("de"));
    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    pane->composer()->field()->setPlainText(QStringLiteral("Danke"));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_EQ(sends().size(), 1);
    EXPECT_EQ(sends().at(0).value(QStringLiteral("body")).toObject(), Record::toJson(WaMessageSend::ofText(QStringLiteral("Danke"))));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "the text was taken";

    server->clearFaults();
    useStandinStore();
    const QString picture = pictureFile(QStringLiteral("bike.png"), Qt::darkGreen);
    ASSERT_FALSE(picture.isEmpty());
    MvTest::waitTask(pane->composer()->sendPicture(picture, QStringLiteral("our bike")));
    ASSERT_EQ(sends().size(), 2);
    EXPECT_EQ(sends().at(1).value(QStringLiteral("body")).toObject().value(QStringLiteral("image")).toObject().value(QStringLiteral("caption")).toString(),
              QStringLiteral("[de] our bike"));
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[de] our bike"))).toString(), QStringLiteral("our bike"));
    pane->composer()->translateSwitch()->setChecked(false);

    // A send the back-end refuses tells its message in the failure toast, never a success, and
    // keeps the text.
    server->setFault(QStringLiteral("POST /bus/wa_api/send/<account>"), Standin::Fault::envelope(402, QStringLiteral("balance too low")));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    pane->composer()->field()->setPlainText(QStringLiteral("Bis bald"));
    MvTest::waitTask(pane->composer()->sendText());
    qApp->removeEventFilter(&toasts);
    server->clearFaults();
    EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("balance too low")});
    const auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->color(), Theme::Danger);
    EXPECT_EQ(ToastSlot::instance().currentDuration(), std::chrono::seconds(3));
    EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("Bis bald"));
}

// A chat whose sender number is not stored sends nothing: its file is uploaded first and the send
// is then refused with the reason.
TEST_F(WaapiInboxFixture, NoSenderNumberUploadsThenRefuses)
{
    signIn();
    useStandinStore();
    Boxes::waContacts().put(77, MvTest::businessContact(77, 999, QStringLiteral("Stray"), 15555550199));
    WaapiInboxAdapter adapter;
    const Tools::ChatUpload uploaded =
        MvTest::waitTask(adapter.upload(ChatKey::direct(77), documents.write(QStringLiteral("x.mp4"), "clip")));
    ASSERT_TRUE(uploaded.ok) << uploaded.msg.toStdString();
    const qsizetype before = server->requests().size();
    const ApiResult sent = MvTest::waitTask(
        adapter.send(ChatKey::direct(77), InboxOutgoing{{}, uploaded.value, InboxOutgoing::Kind::Video, {}}));
    EXPECT_FALSE(sent.ok);
    EXPECT_EQ(sent.msg, QStringLiteral("Failed to find the sending number"));
    EXPECT_EQ(server->requests().size(), before) << "nothing was posted";
}

// A file whose upload fails is told with the failure toast for its usual three seconds, a video
// or a voice message as long as a picture or a document.
TEST_F(WaapiInboxFixture, AFailedUploadIsToldForTheUsualTime)
{
    // Nobody is signed in: the upload is refused before anything is sent.
    QWidget screen;
    screen.show();
    WaapiInboxAdapter adapter;
    for (const auto &[name, kind] : {std::pair{"x.mp4", InboxOutgoing::Kind::Video},
                                     std::pair{"x.opus", InboxOutgoing::Kind::Voice},
                                     std::pair{"x.pdf", InboxOutgoing::Kind::Document}}) {
        SCOPED_TRACE(name);
        const QString path = documents.write(QString::fromLatin1(name), "data");
        ToastLog toasts;
        qApp->installEventFilter(&toasts);
        const InboxSend::Outcome sent = MvTest::waitTask(InboxSend::sendFile(
            &adapter, WaapiInbox::shellSpec().sendLook, ChatKey::direct(61), 0, path, kind, &screen));
        qApp->removeEventFilter(&toasts);
        EXPECT_FALSE(sent.sent);
        EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("please sign in")});
        EXPECT_EQ(ToastSlot::instance().currentDuration(), std::chrono::seconds(3));
    }
    EXPECT_TRUE(sends().isEmpty());
}

} // namespace

namespace {

// A long-used installation's Business API contacts, as the next start finds them: the chat pane
// and the number's lists read none of them before they are in (the pane says it is loading, the
// contacts offer no synchronisation), and show the chat, its contact and its cards once they are.
using WaapiContactsStillBeingRead = ApiTest::ApiFixture;

TEST_F(WaapiContactsStillBeingRead, ThePaneAndTheListsShowThemOnceTheyAreIn)
{
    MvTest::storeDanaAmongMany();
    WaMessage hello;
    hello.id = 1;
    hello.waId = 1;
    hello.phoneId = 11;
    hello.contactId = 61;
    hello.inout = true;
    hello.content = QString::fromUtf8(Record::toJsonText(WaMessageSend::ofText(QStringLiteral("Hello"))));
    hello.updateAt = 1767226100;
    Boxes::waMessages().put(1, hello);
    using Ids = Settings::Key<QList<qint64>>;
    Ids{Topic::waConversation(61), QList<qint64>()}.set({1});
    Ids{Topic::hostWaChatContact(11), QList<qint64>()}.set({61});
    Ids{Topic::waBusinessApiContacts(11), QList<qint64>()}.set({61});
    WaapiInbox::numberSel.set(11);
    WaapiInbox::currentChat.set(61);
    DBUtil &next = MvTest::reopenAsNextStart();
    ASSERT_FALSE(Boxes::waContacts().isOpen());
    ASSERT_TRUE(Boxes::waMessages().isOpen()) << "a short history opens with the rest";

    MvTest::LogWatch log;
    const auto adapter = std::make_shared<WaapiInboxAdapter>();
    EXPECT_FALSE(adapter->historyOpen()) << "the messages are in, the conversations' contacts are not";
    EXPECT_FALSE(MvTest::started(next.waContact)) << "nothing has asked for them yet";
    QWidget view;
    auto *row = new QHBoxLayout(&view);
    auto *contacts = new WaapiContactBoxPage(11, 1, &view);
    auto *chats = new WaChatsBoxPage(11, &view);
    auto *pane = new InboxShell(adapter, WaapiInbox::shellSpec(), &view);
    EXPECT_EQ(WaapiInbox::shellSpec().headerGround, InboxShellSpec::HeaderGround::White) << "a white strip, a rule under it";
    row->addWidget(contacts);
    row->addWidget(chats);
    row->addWidget(pane, 1);
    view.resize(1400, 800);
    view.show();
    const auto saysLoading = [&] {
        for (const QLabel *label : pane->findChildren<QLabel *>())
            if (label->isVisibleTo(pane) && label->text() == S::loading())
                return true;
        return false;
    };
    EXPECT_EQ(pane->transcript(), nullptr);
    EXPECT_TRUE(saysLoading());
    EXPECT_TRUE(contacts->shownContacts().isEmpty());
    EXPECT_FALSE(contacts->syncButton()->isVisibleTo(contacts));
    EXPECT_TRUE(chats->shownChats().isEmpty());

    ASSERT_TRUE(waitUntil([&] { return pane->transcript() != nullptr; }, std::chrono::seconds(30)));
    ASSERT_TRUE(waitUntil([&] { return contacts->shownContacts() == QList<qint64>{61}; }));
    ASSERT_TRUE(waitUntil([&] { return chats->shownChats() == QList<qint64>{61}; }));
    EXPECT_FALSE(saysLoading());
    ASSERT_TRUE(pane->partnerName() && pane->partnerLine());
    EXPECT_EQ(pane->partnerName()->text(), QStringLiteral("Dana"));
    EXPECT_EQ(pane->partnerLine()->text(), QStringLiteral("Hello"));
    EXPECT_EQ(previewTip(chats, 61), QStringLiteral("Hello"));
    EXPECT_TRUE(adapter->historyOpen());
    EXPECT_FALSE(log.readBeforeOpen()) << log.text();
}

} // namespace

namespace {

// The Business API area through the real start-up, for the screens reached from their routes.
class WaapiInboxStartUp : public AppTest::AppFixture
{
};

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
    // Enter goes on from one text to the next.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QStringList visited;
    auto *first = form->findChild<QLineEdit *>(QStringLiteral("name"));
    first->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("origin_id"), QStringLiteral("apikey"), QStringLiteral("apipwd")}));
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
    QListView *cards = frame->list()->view();
    const QRect card = PaintedRows::rectOf(cards, QStringLiteral("2"));
    ASSERT_FALSE(card.isEmpty());
    PaintedRows::click(cards, card.center());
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

// The information page tells the primary display on a double click of its title only.
TEST_F(WaapiInboxStartUp, InformationTitleTellsTheDisplayOnADoubleClick)
{
    Config::resetPrimaryDisplayForTest();
    WaInfo page;
    page.resize(900, 600);
    page.show();
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    QTest::mouseClick(page.title(), Qt::LeftButton);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_TRUE(toasts.texts.isEmpty()) << "a single click tells nothing";
    QTest::mouseDClick(page.title(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
    qApp->removeEventFilter(&toasts);
    ASSERT_FALSE(toasts.texts.isEmpty());
    const QJsonObject told = QJsonDocument::fromJson(toasts.texts.last().toUtf8()).object();
    EXPECT_TRUE(told.contains(QStringLiteral("width")) && told.contains(QStringLiteral("height"))
                && told.contains(QStringLiteral("scale")))
        << toasts.texts.last().toStdString();
}

} // namespace

namespace {

// In a window lower than the registration form, the body scrolls under its head: the last text can
// be reached and Submit stays in sight.
TEST_F(WaapiInboxFixture, TheRegistrationFormScrollsInALowWindow)
{
    signIn();
    WaAccountForm page;
    page.resize(800, 160);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *scroll = page.findChild<QScrollArea *>(QStringLiteral("WaAccountScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    auto *last = page.findChild<QLineEdit *>(QStringLiteral("apipwd"));
    ASSERT_NE(last, nullptr);
    scroll->ensureWidgetVisible(last);
    const QRect shown(last->mapTo(&page, QPoint(0, 0)), last->size());
    EXPECT_TRUE(page.rect().contains(shown)) << "the last text scrolled into the window";
    EXPECT_TRUE(page.rect().contains(QRect(page.submitButton()->mapTo(&page, QPoint(0, 0)), page.submitButton()->size())));
}

// An account's settings: filled from the stored account with its credentials as dots; a change
// posts the account with its id, owner and time kept and closes; a refused one stays.
TEST_F(WaapiInboxFixture, AccountSettingsChangeTheAccount)
{
    signIn();
    const std::optional<WaAccount> shop = WaapiInbox::accounts().value(0);
    ASSERT_EQ(shop->id, 1);
    // The settings box holds the account without its credentials; the credential store has them.
    EXPECT_TRUE(Settings::waBusinessApi.get().value(0).value<WaAccount>().apikey.isEmpty());
    EXPECT_TRUE(Settings::waBusinessApi.get().value(0).value<WaAccount>().apipwd.isEmpty());
    EXPECT_TRUE(secrets->entries.value(QStringLiteral("Morvane/") + WaCredentials::entryOf(1)).contains("demo-pwd-1"));
    WaAccountMod page(*shop);
    page.resize(800, 600);
    page.show();
    int closed = 0;
    QObject::connect(&page, &WaAccountForm::closed, &page, [&closed] { ++closed; });
    auto *key = page.findChild<QLineEdit *>(QStringLiteral("apikey"));
    auto *secret = page.findChild<QLineEdit *>(QStringLiteral("apipwd"));
    ASSERT_NE(key, nullptr);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(key->text(), QStringLiteral("demo-key-1"));
    EXPECT_EQ(key->echoMode(), QLineEdit::Password) << "a stored key is not shown in the clear";
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    auto *eye = key->findChild<QAction *>(QStringLiteral("WaAccountReveal"));
    ASSERT_NE(eye, nullptr);
    eye->trigger();
    EXPECT_EQ(key->echoMode(), QLineEdit::Normal);

    auto *name = page.findChild<QLineEdit *>(QStringLiteral("name"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Morvane Store"));
    MvTest::waitTask(page.submit());
    QJsonObject posted;
    for (const Standin::LoggedRequest &r : server->requests())
        if (r.path.endsWith(QLatin1String("/bus/wa_api/account/mod")))
            posted = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(posted.value(QStringLiteral("id")).toInteger(), 1);
    EXPECT_EQ(posted.value(QStringLiteral("uid")).toInteger(), shop->uid);
    EXPECT_EQ(posted.value(QStringLiteral("at")).toInteger(), shop->at);
    EXPECT_EQ(posted.value(QStringLiteral("name")).toString(), QStringLiteral("Morvane Store"));
    EXPECT_EQ(posted.value(QStringLiteral("apikey")).toString(), QStringLiteral("demo-key-1"));
    EXPECT_EQ(posted.value(QStringLiteral("apipwd")).toString(), QStringLiteral("demo-pwd-1"));
    EXPECT_EQ(closed, 1) << "a successful change closes the settings";

    server->setFault(QStringLiteral("POST /bus/wa_api/account/mod"), Standin::Fault::envelope(400, QStringLiteral("bad key")));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    MvTest::waitTask(page.submit());
    qApp->removeEventFilter(&toasts);
    EXPECT_EQ(closed, 1) << "a refused change keeps them open";
    EXPECT_TRUE(toasts.texts.contains(QStringLiteral("bad key"))) << toasts.texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
