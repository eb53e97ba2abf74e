// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "hall_fixture.h"
#include "language_switch.h"
#include "kit/pick/picker_field.h"
#include "main/wiring.h"
#include "model/login_model.h"
#include "page/hub/ws_template_content.h"
#include "page/hub/ws_template_editor.h"
#include "page/hub/ws_tools.h"
#include "page/routes/screen_registry.h"
#include "picker_answers.h"
#include "toast_log.h"
#include "util/store/settings_records.h"
#include "util/text/vcard.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace WsTemplateContent;

namespace {

QJsonObject objectOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The content each kind's editor writes: its part under its key, its kind, nothing else.
TEST(WsTemplateContent, EachKindWritesItsOwnPart)
{
    WsMessageImage image = imageOf(newMessage());
    image.image.url = QStringLiteral("https://files.example/upload/a/cat.png");
    image.caption = QStringLiteral("A cat");
    WsMessageDocument document = documentOf(newMessage());
    document.document.url = QStringLiteral("https://files.example/upload/a/list.pdf");
    document.mimetype = QStringLiteral("application/pdf");
    document.fileName = QStringLiteral("list.pdf");
    WsMessageContactItem contact;
    ASSERT_EQ(addContact(contact, {QStringLiteral("Ana"), {}, {}, QStringLiteral("Shop"), QStringLiteral("15555550188")}),
              AddResult::Added);

    struct Case
    {
        std::function<void(WsMessage &)> edit;
        qint64 mtype;
        const char *part;
        QJsonObject expected;
    };
    const Case cases[] = {
        {[](WsMessage &m) { setText(m, QStringLiteral("Hi there")); }, 0, "conversation",
         {{"text", "Hi there"}}},
        {[&](WsMessage &m) { setImage(m, image); }, 1, "image",
         {{"image", QJsonObject{{"url", image.image.url}, {"md5_file_name", QJsonValue()}}}, {"caption", "A cat"}}},
        {[&](WsMessage &m) { setContact(m, contact); }, 2, "contact",
         {{"contacts", QJsonObject{{"displayName", "Ana"},
                                   {"contacts", QJsonArray{QJsonObject{{"vcard", contact.contacts.first().vcard},
                                                                       {"displayName", "Ana"}}}}}}}},
        {[&](WsMessage &m) { setDocument(m, document); }, 5, "document",
         {{"document", QJsonObject{{"url", document.document.url}, {"md5_file_name", QJsonValue()}}},
          {"mimetype", "application/pdf"},
          {"fileName", "list.pdf"},
          {"caption", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.part);
        WsMessage message = newMessage();
        c.edit(message);
        const QString text = contentText(message);
        // The envelope's keys lead, in the writer's order; a new message has no time.
        EXPECT_TRUE(text.startsWith(QStringLiteral(R"({"id":"","hid":"","cid":"","inout":false,"mtype":)")))
            << text.toStdString();
        const QJsonObject json = objectOf(text);
        EXPECT_EQ(json.value("mtype").toInteger(), c.mtype);
        EXPECT_EQ(json.value(QLatin1String(c.part)).toObject(), c.expected);
        EXPECT_FALSE(json.contains("time"));
        EXPECT_EQ(json.value("typing"), QJsonValue(false));
        EXPECT_EQ(json.value("quoteChatId"), QJsonValue(""));
        for (const char *other : {"conversation", "image", "contact", "document"}) {
            if (QByteArray(other) != c.part) {
                EXPECT_FALSE(json.contains(QLatin1String(other))) << other;
            }
        }
        // It opens again as the same message.
        EXPECT_EQ(contentText(openContent(text)), text);
    }

    // A later edit of another kind keeps the earlier part; the kind is the last edit's.
    WsMessage both = newMessage();
    setText(both, QStringLiteral("Hi"));
    setContact(both, contact);
    const QJsonObject json = objectOf(contentText(both));
    EXPECT_EQ(json.value("mtype").toInteger(), 2);
    EXPECT_TRUE(json.contains("conversation"));
    EXPECT_TRUE(json.contains("contact"));

    // Stored content that is no message opens as an empty text.
    for (const char *stored : {"not json", "[1]", R"({"mtype":"x"})", "{}"}) {
        const WsMessage opened = openContent(QString::fromLatin1(stored));
        EXPECT_EQ(opened.mtype, 0) << stored;
        EXPECT_FALSE(opened.conversation.has_value()) << stored;
    }
}

TEST(WsTemplateContent, TypedContactsMakeVcardsThatReadBack)
{
    WsMessageContactItem part;
    const ContactInput ana{QStringLiteral("Ana"), QStringLiteral("Silva"), QStringLiteral("Ana Maria"),
                           QStringLiteral("Shop & Co"), QStringLiteral("8613812345678")};
    ASSERT_EQ(addContact(part, ana), AddResult::Added);
    const QString vcard = part.contacts.first().vcard;
    EXPECT_TRUE(vcard.contains(QStringLiteral("waid=8613812345678:+86 13812 345678"))) << vcard.toStdString();
    // The card reads back as typed.
    const std::optional<Tools::ContactCard> read = Tools::parseVcard(vcard);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (Tools::ContactCard{QStringLiteral("Ana"), QStringLiteral("Shop & Co"),
                                         QStringLiteral("8613812345678"), QStringLiteral("Silva"),
                                         QStringLiteral("Ana Maria")}));
    const std::optional<ContactRow> row = contactRow(part.contacts.first());
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->title, QStringLiteral("Silva Ana Maria (Ana)"));
    EXPECT_EQ(row->subtitle, S::a18(QStringLiteral("Shop & Co"), QStringLiteral("8613812345678")));
    // Missing names leave their blank: the title is never trimmed.
    struct Titled
    {
        QString lastName, firstName, title;
    };
    const Titled titled[] = {
        {QStringLiteral("Silva"), QString(), QStringLiteral("Silva  (Ana)")},
        {QString(), QString(), QStringLiteral("  (Ana)")},
    };
    for (const Titled &t : titled) {
        WsMessageContactItem one;
        ASSERT_EQ(addContact(one, {QStringLiteral("Ana"), t.lastName, t.firstName, QStringLiteral("Shop"),
                                   QStringLiteral("8613812345678")}),
                  AddResult::Added);
        const std::optional<ContactRow> shown = contactRow(one.contacts.first());
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, t.title);
    }

    struct Refused
    {
        ContactInput input;
        AddResult result;
    };
    const Refused refused[] = {
        {{QStringLiteral("   "), {}, {}, QStringLiteral("Shop"), QStringLiteral("8613812345678")}, AddResult::Missing},
        {{QStringLiteral("Ana"), {}, {}, QString(), QStringLiteral("8613812345678")}, AddResult::Missing},
        {{QStringLiteral("Ana"), {}, {}, QStringLiteral("Shop"), QStringLiteral("123456")}, AddResult::BadNumber},
        {{QStringLiteral("Ana"), {}, {}, QStringLiteral("Shop"), QStringLiteral("86 138-1234")}, AddResult::BadNumber},
    };
    for (const Refused &r : refused)
        EXPECT_EQ(addContact(part, r.input), r.result) << r.input.number.toStdString();
    EXPECT_EQ(part.contacts.size(), 1);

    // The same person twice: one tap removes both.
    ASSERT_EQ(addContact(part, ana), AddResult::Added);
    ASSERT_EQ(addContact(part, {QStringLiteral("Bo"), {}, {}, QStringLiteral("Shop"), QStringLiteral("4479460012345")}),
              AddResult::Added);
    removeContact(part, vcard);
    ASSERT_EQ(part.contacts.size(), 1);
    EXPECT_EQ(part.contacts.first().displayName, QStringLiteral("Bo"));
}

TEST(WsTemplateContent, FilesNameTheirTypeAndAddress)
{
    struct Case
    {
        const char *path;
        const char *mime;
    };
    const Case cases[] = {
        {"docs/Report.PDF", "application/pdf"},
        {"docs/sheet.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"docs/README", ""},
        {"docs/odd.", ""},
        {"docs.v2/noext", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mimeTypeOf(QString::fromLatin1(c.path)), QString::fromLatin1(c.mime)) << c.path;
    const QString url = QStringLiteral("https://files.example/upload/2026/0f343b09_price.list.pdf");
    EXPECT_EQ(digestOf(url, false), QStringLiteral("0f343b09"));
    EXPECT_EQ(digestOf(QStringLiteral("https://f/upload/0f343b09.pdf"), true), QStringLiteral("0f343b09"));
    EXPECT_EQ(digestOf(QStringLiteral("https://f/upload/0f343b09.pdf"), false), QStringLiteral("0f343b09.pdf"));
    EXPECT_EQ(digestOf(QString(), true), QString());
}

class WsTemplateEditors : public HallTest::HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        Wiring::registerScreens(ScreenRegistry::instance());
        openHall();
        qApp->installEventFilter(&toasts);
    }
    // A business card, an answer of the card picker.
    static WhatsappCardModel card(qint64 id, const char *nick, const char *org, qint64 number)
    {
        WhatsappCardModel c;
        c.id = id;
        c.nickname = QString::fromLatin1(nick);
        c.org = QString::fromLatin1(org);
        c.number = number;
        return c;
    }
    // Shows the editor on its contacts part and presses its card import; the part, or none.
    static WsMessageContactsPage *importCards(AdvAddPage &editor)
    {
        editor.show();
        editor.toggle(2)->click();
        auto *contacts = qobject_cast<WsMessageContactsPage *>(editor.partEditor());
        if (contacts)
            contacts->findChild<QAbstractButton *>(QStringLiteral("importCards"))->click();
        return contacts;
    }
    // A stored document, the answer of a file picker.
    static FileModel pricePdf()
    {
        FileModel pdf;
        pdf.id = 9;
        pdf.md5 = QStringLiteral("0f343b0931126a20f133d67c2b018a3b");
        pdf.name = QStringLiteral("Price list.PDF");
        pdf.path = QStringLiteral("2026/0f343b09_price.PDF");
        return pdf;
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&toasts);
        HallFixture::TearDown();
    }

    AdvTemplatePage *templateList()
    {
        router->go(QStringLiteral("/betch/whatsapp/template"));
        AdvTemplatePage *list = shown<AdvTemplatePage>();
        if (list)
            waitUntil([&] { return list->model()->rowCount() >= 3; });
        return list;
    }
    QList<QJsonObject> sent(const char *route)
    {
        QList<QJsonObject> out;
        for (const auto &request : server->requestsTo(apiPath(QString::fromLatin1(route))))
            out << bodyOf(request).toObject();
        return out;
    }
    static void type(QWidget *editor, const QString &text)
    {
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }

    ToastLog toasts;
};

TEST_F(WsTemplateEditors, CreateFromTheListSendsTheTypedMessageAndReloads)
{
    AdvTemplatePage *list = templateList();
    ASSERT_NE(list, nullptr);
    list->actionButtons().at(0)->click(); // Create
    AdvAddPage *editor = shown<AdvAddPage>();
    ASSERT_NE(editor, nullptr);
    // A new template starts on the text, its toggle lit.
    EXPECT_EQ(editor->toggles(), QList<bool>({true, false, false, false}));
    ASSERT_NE(qobject_cast<WsMessageConversationPage *>(editor->partEditor()), nullptr);

    // No title: a warning, nothing sent.
    editor->submitButton()->click();
    EXPECT_TRUE(toasts.texts.contains(S::pifm()));
    EXPECT_TRUE(sent("/whatsapp/message_template/add").isEmpty());

    type(editor->findChild<QLineEdit *>(QStringLiteral("title")), QStringLiteral("Welcome"));
    type(editor->partEditor()->findChild<QPlainTextEdit *>(QStringLiteral("text")), QStringLiteral("Hello there"));
    // Choosing IMG without touching the image keeps the text's kind.
    editor->toggle(1)->click();
    ASSERT_NE(qobject_cast<WsMessageImgPage *>(editor->partEditor()), nullptr);
    EXPECT_EQ(editor->toggles(), QList<bool>({false, true, false, false}));
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !sent("/whatsapp/message_template/add").isEmpty(); }));
    const QJsonObject body = sent("/whatsapp/message_template/add").first();
    EXPECT_EQ(body.value("id").toInteger(), 0);
    EXPECT_EQ(body.value("uid").toInteger(), Settings::user.find()->id);
    EXPECT_EQ(body.value("title").toString(), QStringLiteral("Welcome"));
    EXPECT_EQ(body.value("create_at").toInteger(), 0);
    const QJsonObject content = objectOf(body.value("content").toString());
    EXPECT_EQ(content.value("mtype").toInteger(), 0);
    EXPECT_EQ(content.value("conversation").toObject().value("text").toString(), QStringLiteral("Hello there"));
    EXPECT_FALSE(content.contains("image"));

    // Stored: the editor closes and the list shows the new template as a text.
    ASSERT_TRUE(waitUntil([&] { return view->findChildren<AdvAddPage *>().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount() == 4; }));
    EXPECT_EQ(list->model()->index(3, 2).data().toString(), QStringLiteral("Welcome"));
    EXPECT_EQ(list->model()->index(3, 3).data().toString(), QStringLiteral("TEXT"));
}

TEST_F(WsTemplateEditors, ChangeKeepsEveryPartAndAFailedSaveKeepsTheInput)
{
    AdvTemplatePage *list = templateList();
    ASSERT_NE(list, nullptr);
    list->state().items[0].selected = true; // "Greeting": a text
    list->actionButtons().at(1)->click();   // Change
    AdvChangePage *editor = shown<AdvChangePage>();
    ASSERT_NE(editor, nullptr);
    auto *title = editor->findChild<QLineEdit *>(QStringLiteral("title"));
    EXPECT_EQ(title->text(), QStringLiteral("Greeting"));
    EXPECT_EQ(editor->partEditor()->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText(),
              QStringLiteral("Hello"));

    // A contact added by hand: the text stays, the kind becomes the contacts'.
    editor->toggle(2)->click();
    auto *contacts = qobject_cast<WsMessageContactsPage *>(editor->partEditor());
    ASSERT_NE(contacts, nullptr);
    type(contacts->findChild<QLineEdit *>(QStringLiteral("nickname")), QStringLiteral("Ana"));
    type(contacts->findChild<QLineEdit *>(QStringLiteral("cname")), QStringLiteral("Shop"));
    type(contacts->findChild<QLineEdit *>(QStringLiteral("number")), QStringLiteral("123456"));
    const qsizetype said = toasts.texts.size();
    contacts->findChild<QAbstractButton *>(QStringLiteral("addContact"))->click();
    // Too short for a card: nothing is added and nothing is said.
    EXPECT_FALSE(toasts.texts.contains(S::phoneFormat()));
    EXPECT_EQ(toasts.texts.size(), said);
    EXPECT_EQ(contacts->rows()->count(), 0);
    // A required field of blanks only: the same.
    const auto retype = [&contacts](const char *name, const QString &text) {
        auto *field = contacts->findChild<QLineEdit *>(QLatin1String(name));
        field->clear();
        type(field, text);
    };
    retype("cname", QStringLiteral("  "));
    retype("number", QStringLiteral("8613812345678"));
    contacts->findChild<QAbstractButton *>(QStringLiteral("addContact"))->click();
    EXPECT_FALSE(toasts.texts.contains(S::pifm()));
    EXPECT_EQ(toasts.texts.size(), said);
    EXPECT_EQ(contacts->rows()->count(), 0);
    retype("cname", QStringLiteral("Shop"));
    retype("number", QStringLiteral("123456"));
    type(contacts->findChild<QLineEdit *>(QStringLiteral("number")), QStringLiteral("7890"));
    contacts->findChild<QAbstractButton *>(QStringLiteral("addContact"))->click();
    ASSERT_EQ(contacts->rows()->count(), 1);
    EXPECT_TRUE(contacts->rows()->item(0)->text().startsWith(QStringLiteral("  (Ana)\n")))
        << "no names: their blank, then the full name in brackets";
    EXPECT_EQ(editor->message().mtype, 2);

    // The back-end refuses: a failure toast, the editor stays with its input.
    server->setFault(QStringLiteral("POST /whatsapp/message_template/mod"), Standin::Fault::envelope(500, "refused"));
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("refused")); }));
    EXPECT_FALSE(view->findChildren<AdvChangePage *>().isEmpty());
    EXPECT_EQ(title->text(), QStringLiteral("Greeting"));

    server->clearFaults();
    editor->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->findChildren<AdvChangePage *>().isEmpty(); }));
    const QJsonObject body = sent("/whatsapp/message_template/mod").last();
    EXPECT_EQ(body.value("id").toInteger(), 1);
    EXPECT_EQ(body.value("uid").toInteger(), 1001);
    EXPECT_EQ(body.value("create_at").toInteger(), 1767225600);
    const QJsonObject content = objectOf(body.value("content").toString());
    EXPECT_EQ(content.value("mtype").toInteger(), 2);
    EXPECT_EQ(content.value("conversation").toObject().value("text").toString(), QStringLiteral("Hello"));
    EXPECT_EQ(content.value("contact").toObject().value("contacts").toObject().value("displayName").toString(),
              QStringLiteral("Ana"));
    ASSERT_TRUE(waitUntil([&] { return list->model()->index(0, 3).data().toString() == QStringLiteral("CONTACTS"); }));
}

TEST_F(WsTemplateEditors, BusinessCardsImportAndTheShortOnesAreNamed)
{
    MvTest::PickerAnswers<WhatsappCardModel> cards;
    cards.next = QList<WhatsappCardModel>{card(1, "Lea", "Bikes", 33612345678), card(2, "Tiny", "Nope", 12345),
                                          card(3, "Bo", "", 4479460012345)};
    AdvAddPage editor(1001);
    WsMessageContactsPage *contacts = importCards(editor);
    ASSERT_NE(contacts, nullptr);
    ASSERT_TRUE(waitUntil([&] { return contacts->rows()->count() == 2; }));
    ASSERT_EQ(cards.specs.size(), 1);
    EXPECT_FALSE(cards.specs.first().single);
    // The card that makes no vCard is named, the others are kept in order.
    EXPECT_TRUE(toasts.texts.contains(S::cardsNotImported(QStringLiteral("Tiny"))));
    ASSERT_TRUE(editor.message().contact.has_value());
    const WsMessageContactItem &part = editor.message().contact->contacts;
    EXPECT_EQ(part.displayName, QStringLiteral("Lea"));
    ASSERT_EQ(part.contacts.size(), 2);
    EXPECT_EQ(part.contacts.at(1).displayName, QStringLiteral("Bo"));
    EXPECT_EQ(Tools::parseVcard(part.contacts.at(0).vcard)->organisation, QStringLiteral("Bikes"));
    EXPECT_EQ(editor.message().mtype, 2);

    // A closed picker changes nothing; a tap on a row removes its card.
    cards.next.reset();
    contacts->findChild<QAbstractButton *>(QStringLiteral("importCards"))->click();
    QTest::qWait(20);
    EXPECT_EQ(contacts->rows()->count(), 2);
    const QRect first = contacts->rows()->visualItemRect(contacts->rows()->item(0));
    QTest::mouseClick(contacts->rows()->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(contacts->rows()->count(), 1);
    EXPECT_EQ(editor.message().contact->contacts.contacts.first().displayName, QStringLiteral("Bo"));
}

TEST_F(WsTemplateEditors, TheFileEditorsTakeAChosenFile)
{
    MvTest::PickerAnswers<FileModel> files;
    const FileModel pdf = pricePdf();
    files.next = QList<FileModel>{pdf};
    const QString base = Settings::user.find()->staticUrl;

    AdvAddPage editor(1001);
    editor.show();
    editor.toggle(3)->click();
    auto *doc = qobject_cast<WsMessageDocPage *>(editor.partEditor());
    ASSERT_NE(doc, nullptr);
    // Nothing is written until something is edited.
    EXPECT_FALSE(editor.message().document.has_value());
    EXPECT_TRUE(doc->findChild<QPlainTextEdit *>(QStringLiteral("fileName"))->toPlainText().isEmpty());
    doc->findChild<PickerField *>(QStringLiteral("filePicker"))->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return editor.message().document.has_value(); }));
    EXPECT_EQ(editor.message().mtype, 5);
    EXPECT_EQ(editor.message().document->document.url, base + QStringLiteral("/upload/2026/0f343b09_price.PDF"));
    EXPECT_EQ(editor.message().document->mimetype, QStringLiteral("application/pdf"));
    type(doc->findChild<QPlainTextEdit *>(QStringLiteral("fileName")), QStringLiteral("prices.pdf"));
    EXPECT_EQ(editor.message().document->fileName, QStringLiteral("prices.pdf"));

    // The image: a caption, then a file; both end in the message.
    editor.toggle(1)->click();
    auto *img = qobject_cast<WsMessageImgPage *>(editor.partEditor());
    ASSERT_NE(img, nullptr);
    type(img->findChild<QPlainTextEdit *>(QStringLiteral("caption")), QStringLiteral("Spring"));
    img->findChild<PickerField *>(QStringLiteral("filePicker"))->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return editor.message().image && !editor.message().image->image.url.isEmpty(); }));
    EXPECT_EQ(editor.message().mtype, 1);
    EXPECT_EQ(editor.message().image->caption, QStringLiteral("Spring"));
    EXPECT_TRUE(editor.message().document.has_value()); // the document written before stays
}

// The kind toggles follow a language switch; the change screen's title is captioned in English
// in every language, the create screen's in the language shown.
TEST_F(WsTemplateEditors, TheTogglesFollowTheLanguageAndTheChangeTitleStaysEnglish)
{
    WsMessageTemplateModel stored;
    stored.id = 7;
    stored.uid = 1001;
    stored.title = QStringLiteral("Stored");
    stored.content = QStringLiteral(R"({"mtype":0,"conversation":{"text":"hi"}})");
    AdvChangePage change(stored);
    AdvAddPage add(1001);
    const auto caption = [](QWidget *editor) {
        const auto *label = editor->findChild<QLabel *>(QStringLiteral("title_caption"));
        return label ? label->text() : QString();
    };
    for (const char *lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QCoreApplication::processEvents();
        const QList<QString> labels{S::d15(), S::d16(), S::d17(), S::d18()};
        for (int i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(change.toggle(i)->text(), labels.at(i));
            EXPECT_EQ(add.toggle(i)->text(), labels.at(i));
        }
        EXPECT_EQ(caption(&change), QStringLiteral("Title"));
        EXPECT_EQ(caption(&add), S::title());
    }
}

// The file field of an open editor names itself in the language switched to and keeps the file
// chosen in it.
TEST_F(WsTemplateEditors, TheFileFieldFollowsALanguageSwitchAndKeepsItsFile)
{
    MvTest::PickerAnswers<FileModel> files;
    const FileModel pdf = pricePdf();
    files.next = QList<FileModel>{pdf};
    AdvAddPage editor(1001);
    editor.show();
    editor.toggle(3)->click();
    const QPointer<PickerField> picker = editor.partEditor()->findChild<PickerField *>(QStringLiteral("filePicker"));
    ASSERT_FALSE(picker.isNull());
    picker->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return editor.message().document.has_value(); }));
    const QString url = editor.message().document->document.url;
    MvTest::afterEachSwitch([&] {
        ASSERT_FALSE(picker.isNull());
        EXPECT_EQ(picker->addButton()->toolTip(), S::file());
        ASSERT_TRUE(editor.message().document.has_value());
        EXPECT_EQ(editor.message().document->document.url, url);
    });
}

// The contact rows of an open editor word their second line in the language switched to, and the
// cards stay.
TEST_F(WsTemplateEditors, TheContactRowsFollowALanguageSwitch)
{
    MvTest::PickerAnswers<WhatsappCardModel> cards;
    cards.next = QList<WhatsappCardModel>{card(1, "Lea", "Bikes", 33612345678)};
    AdvAddPage editor(1001);
    WsMessageContactsPage *contacts = importCards(editor);
    ASSERT_NE(contacts, nullptr);
    ASSERT_TRUE(waitUntil([&] { return contacts->rows()->count() == 1; }));
    ASSERT_TRUE(editor.message().contact.has_value());
    const std::optional<Tools::ContactCard> card = Tools::parseVcard(editor.message().contact->contacts.contacts.first().vcard);
    ASSERT_TRUE(card.has_value());
    MvTest::afterEachSwitch([&] {
        ASSERT_EQ(contacts->rows()->count(), 1);
        EXPECT_TRUE(contacts->rows()->item(0)->text().endsWith(QLatin1Char('\n') + S::a18(QStringLiteral("Bikes"), card->phone)))
            << contacts->rows()->item(0)->text().toStdString();
        ASSERT_TRUE(editor.message().contact.has_value());
        EXPECT_EQ(editor.message().contact->contacts.contacts.size(), 1);
    });
}

TEST_F(WsTemplateEditors, StoredKindsOpenTheirEditor)
{
    const auto stored = [](const char *content) {
        WsMessageTemplateModel t;
        t.id = 7;
        t.uid = 1001;
        t.title = QStringLiteral("Stored");
        t.content = QString::fromLatin1(content);
        return t;
    };
    {
        // The advanced message: no toggle lit, its whole JSON in the editor; an edit that reads as
        // another kind leaves the advanced editor shown.
        AdvChangePage editor(stored(R"({"mtype":100,"conversation":{"text":"raw"}})"));
        EXPECT_EQ(editor.toggles(), QList<bool>({false, false, false, false}));
        auto *adv = qobject_cast<WsMessageAdvPage *>(editor.partEditor());
        ASSERT_NE(adv, nullptr);
        auto *field = adv->findChild<QPlainTextEdit *>(QStringLiteral("message"));
        EXPECT_EQ(objectOf(field->toPlainText()).value("mtype").toInteger(), 100);
        field->setPlainText(QStringLiteral(R"({"mtype":0,"conversation":{"text":"plain"}})"));
        EXPECT_EQ(editor.message().mtype, 0);
        EXPECT_EQ(editor.kind(), WsTemplateContent::Advanced);
        field->setPlainText(QStringLiteral("{ broken"));
        EXPECT_EQ(editor.message().conversation->text, QStringLiteral("plain"));
    }
    {
        // A kind without an editor: none shown, the message sent again as it was.
        AdvChangePage editor(stored(R"({"mtype":6,"audio":{"audio":{"url":"u"}}})"));
        EXPECT_EQ(editor.partEditor(), nullptr);
        EXPECT_EQ(editor.toggles(), QList<bool>({false, false, false, false}));
        EXPECT_TRUE(editor.message().audio.has_value());
    }
    {
        AdvChangePage editor(stored("not json"));
        EXPECT_EQ(editor.titleForm().value().value("title").toString(), QStringLiteral("Stored"));
        EXPECT_EQ(editor.toggles(), QList<bool>({true, false, false, false}));
    }
}

} // namespace
