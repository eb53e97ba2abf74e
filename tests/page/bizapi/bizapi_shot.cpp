// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the Business API inbox of the
// workspace on a conversation and the screens of the Business API area, and saves their pictures
// into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "app_fixture.h"
#include "kit/chat/media_views.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "main/app_root.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/wa_message_send.h"
#include "page/bizapi/template_builder_page.h"
#include "page/bizapi/template_list_page.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/wa_home_page.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_contacts.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/bizapi/waapi_numbers.h"
#include "page/routes/navigation.h"
#include "service/uploads.h"
#include "shot_support.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class BizApiShot : public AppTest::AppFixture
{
protected:
    // ASSERT_TRUE returns from this helper alone. A picture that cannot be saved marks the test as
    // failed, but the caller goes on to the next screen, so one bad picture does not cost the
    // rest.
    void save(const QString &name)
    {
        ASSERT_TRUE(MvShot::save(view.get(), QStringLiteral("bizapi_") + name, std::chrono::milliseconds(900)));
    }

    // Puts a row into the server's table without telling the client, so a history refresh has to
    // follow before the transcript is counted. The account, number and contact ids are fixed,
    // which makes each message land in the conversation of contact 61. An incoming message gets an
    // empty status whatever is passed, since status is used for outgoing ones.
    void addMessage(qint64 id, bool in, const WaMessageSend &body, qint64 at, const QString &status = QStringLiteral("read"))
    {
        // The body travels as JSON text inside content, and message_type repeats body.type next to
        // it; taking both from the same object keeps them in agreement. The one time given serves
        // as sent, created and updated.
        server.state().tables[QStringLiteral("wa_messages")].append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
            {QStringLiteral("phone_id"), 11}, {QStringLiteral("contact_id"), 61}, {QStringLiteral("message_id"), QString()},
            {QStringLiteral("message_type"), body.type}, {QStringLiteral("inout"), in},
            {QStringLiteral("message_status"), in ? QString() : status},
            {QStringLiteral("country_code"), QString()}, {QStringLiteral("error_message"), QString()},
            {QStringLiteral("content"), QString::fromUtf8(Record::toJsonText(body))},
            {QStringLiteral("statue_content"), QString()}, {QStringLiteral("loss_content"), QString()},
            {QStringLiteral("update_at"), at}, {QStringLiteral("send_at"), at}, {QStringLiteral("create_at"), at}});
    }
};

TEST_F(BizApiShot, Save)
{
    const QString lang = MvShot::lang();
    addMessage(3, true, WaMessageSend::ofText(QStringLiteral("Do you have the red helmet in size M?")), 1767225700);
    addMessage(4, false, WaMessageSend::ofText(QStringLiteral("Yes, we have it in stock.")), 1767225760);
    WaMessageSend templ;
    templ.type = QStringLiteral("template");
    templ.templ = WaMessageSendTemplate{QStringLiteral("spring_sale"), QStringLiteral("en"), {}};
    addMessage(5, false, templ, 1767225800);
    // The loop takes the rows by reference and so edits the table in place. The body gets two
    // variables, which is what the value fields typed into on the account's screen rely on. Doing
    // it before signing in means that any later fetch already carries these components.
    for (QJsonObject &t : server.state().tables[QStringLiteral("wa_templates")])
        if (t.value(QStringLiteral("wa_id")).toInteger() == 1)
            t.insert(QStringLiteral("components"),
                     QStringLiteral(R"([{"type":"HEADER","format":"text","text":"Spring sale"},)"
                                    R"({"type":"BODY","text":"Hello {{1}}, all helmets are {{2}} off this week.",)"
                                    R"("example":{"body_text":[["Dana","20%"]]}},{"type":"FOOTER","text":"Morvane Shop"},)"
                                    R"({"type":"BUTTONS","buttons":[{"type":"QUICK_REPLY","text":"Show me"}]}])"));
    signIn();
    // The setting is written before applyLanguage, which is given no language of its own.
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    MvTest::waitTask(Sync::syncWsBusinessApiData(0));
    // The translations are stored beforehand under keys made from the message text and the target
    // language. The text must therefore match the message added above character for character, and
    // the language must be the one stored for contact 61.
    Settings::box().put(Topic::wslang(61), QStringLiteral("zh"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Do you have the red helmet in size M?"), QStringLiteral("zh")),
                        QStringLiteral("红色头盔有M码吗？"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Hi"), QStringLiteral("zh")), QStringLiteral("你好"));
    WsChat::trSend.set(true);
    // Platform, number and tab are chosen before the navigation, so the workspace opens on them.
    // 11 is the phone_id that addMessage writes, and tab 1 holds the chats while tab 0 holds the
    // contacts.
    Settings::imPlatform.set(WaapiInbox::Platform);
    WaapiInbox::numberSel.set(11);
    WaapiInbox::hostHomeTab.set(1);
    Navigation::go(QStringLiteral("/workspace"));
    // findChild gives null until the page is built, and the page can exist before its contacts do.
    // Both are checked here because the next step dereferences them and starts a chat from the
    // list.
    ASSERT_TRUE(waitUntil([&] {
        auto *home = view->findChild<WaapiHomeBoxPage *>();
        return home && home->contacts() && !home->contacts()->shownContacts().isEmpty();
    }));
    view->findChild<WaapiHomeBoxPage *>()->contacts()->startChat(61);
    MvTest::waitTask(Sync::refreshWaChatHistory(61, false, 0));
    // The shell is looked up again at each poll instead of being kept. Five rows include the three
    // messages added above; adding or dropping one there changes this number and the nine expected
    // further down.
    ASSERT_TRUE(waitUntil([&] {
        auto *pane = view->findChild<InboxShell *>();
        return pane && pane->transcript() && pane->transcript()->model()->rowCount() == 5;
    }));
    save(QStringLiteral("inbox"));
    // The number's contacts, painted rows with their chat buttons.
    WaapiInbox::hostHomeTab.set(0);
    ASSERT_TRUE(waitUntil([&] {
        auto *home = view->findChild<WaapiHomeBoxPage *>();
        return home && home->tabs()->currentIndex() == 0;
    }));
    // The tab index changing does not say that the rows have been painted, so the event loop gets
    // another 200 ms.
    MvTest::spin(std::chrono::milliseconds(200));
    save(QStringLiteral("inbox_contacts"));
    WaapiInbox::hostHomeTab.set(1);
    // The chats under Dana's category, the chip naming it, and Dana ticked: the batch bar.
    WaapiInbox::labelFilter.set(Boxes::waContacts().find(61)->groupId);
    ASSERT_TRUE(waitUntil([&] {
        auto *home = view->findChild<WaapiHomeBoxPage *>();
        return home && home->tabs()->currentIndex() == 1 && home->chats()->chip()->isVisible();
    }));
    view->findChild<WaapiHomeBoxPage *>()->chats()->toggle(61);
    MvTest::spin(std::chrono::milliseconds(200));
    save(QStringLiteral("inbox_chats_ticked"));
    // The second toggle undoes the first, and the filter goes back to 0, so neither the tick nor
    // the category carries over into the later pictures.
    view->findChild<WaapiHomeBoxPage *>()->chats()->toggle(61);
    WaapiInbox::labelFilter.set(0);

    // The media of a conversation: a picture, a video, a document and a voice message, uploaded to
    // the stand-in's store so that the views fetch them.
    Deployment deployment = Deployment::current();
    // The current deployment is copied and put back with one value changed, which leaves its other
    // settings as they were. This has to come before the first upload below.
    deployment.storeHost = server.baseUrl();
    Deployment::setCurrent(deployment);
    // Writes the bytes to a file of the given name and returns the address the upload gives. The
    // file is closed first, so that buffered bytes are on disk when the upload reads it.
    // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a lambda that returns a value.
    const auto uploaded = [&](const QString &name, const QByteArray &bytes) {
        const QString path = documents.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return MvTest::waitTask(Tools::uploadChatMediaUrl(path)).value;
    };
    QImage bike(360, 240, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background is filled before anything is drawn.
    bike.fill(QColor(0x4F, 0x8F, 0xC0));
    {
        // The block ends the painter's life before the image is encoded, so the drawing is
        // finished by then. The wheels have a radius of 50 around x 100 and 260, reaching from 50
        // to 310 within the width of 360.
        QPainter p(&bike);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 8));
        p.drawEllipse(QPoint(100, 160), 50, 50);
        p.drawEllipse(QPoint(260, 160), 50, 50);
        p.drawLine(100, 160, 170, 90);
        p.drawLine(170, 90, 260, 160);
        p.drawLine(170, 90, 150, 60);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix to take the format from, so PNG is named.
    bike.save(&buffer, "PNG");
    // The video, document and voice message carry a few bytes of text as their content; the
    // picture is a real PNG. Delivered and sent differ from the default read, so the outgoing
    // messages show different states.
    addMessage(6, false, WaMessageSend::ofMedia(QStringLiteral("video"), uploaded(QStringLiteral("ride.mp4"), "a clip")),
               1767225900, QStringLiteral("delivered"));
    WaMessageSend document = WaMessageSend::ofMedia(QStringLiteral("document"),
                                                    uploaded(QStringLiteral("price-list.pdf"), "%PDF-1.4 prices"));
    // The name is set separately, relying on ofMedia having filled the document part for this
    // type.
    document.document->filename = QStringLiteral("price-list.pdf");
    addMessage(7, false, document, 1767225960, QStringLiteral("sent"));
    addMessage(8, true, WaMessageSend::ofMedia(QStringLiteral("audio"), uploaded(QStringLiteral("voice.opus"), "OggS voice")),
               1767226020);
    addMessage(9, true, WaMessageSend::ofMedia(QStringLiteral("image"), uploaded(QStringLiteral("bike.png"), png),
                                                QStringLiteral("Is this the model?")), 1767226080);
    MvTest::waitTask(Sync::refreshWaChatHistory(61, false, 0));
    // Five rows from before plus messages 6 to 9 make nine.
    ASSERT_TRUE(waitUntil([&] {
        auto *pane = view->findChild<InboxShell *>();
        return pane && pane->transcript() && pane->transcript()->model()->rowCount() == 9;
    }));
    MvTest::spin(std::chrono::milliseconds(600));
    // The document and the voice message are fetched on the operator's click.
    for (MediaCardView *card : view->findChildren<MediaCardView *>())
        if (card->placeholder() && card->placeholder()->isVisible())
            card->placeholder()->downloadButton()->click();
    // The downloads are given a fixed time, as no condition here tells when they are done.
    MvTest::spin(std::chrono::milliseconds(1500));
    save(QStringLiteral("inbox_media"));

    Settings::menu.set(1);
    Navigation::go(QStringLiteral("/wa/info"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaInfo *>() != nullptr; }));
    save(QStringLiteral("accounts_info"));
    Navigation::go(QStringLiteral("/wa/account_reg"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaAccountForm *>() != nullptr; }));
    save(QStringLiteral("accounts_register"));

    // The account's screen with a template chosen, its list, and the builder with a filled template.
    const char *states[] = {"PENDING", "REJECTED", "DISABLED"};
    // Adds templates 20 to 22, named order_update_1 to order_update_3, an hour apart and with one
    // of the three states each. Their component lists are empty, so they have no variables to
    // fill.
    for (int i = 0; i < 3; ++i)
        server.state().tables[QStringLiteral("wa_templates")].append(QJsonObject{
            {QStringLiteral("id"), 20 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
            {QStringLiteral("name"), QStringLiteral("order_update_%1").arg(i + 1)}, {QStringLiteral("lang"), QStringLiteral("en_US")},
            {QStringLiteral("status"), QString::fromLatin1(states[i])}, {QStringLiteral("category"), QStringLiteral("UTILITY")},
            {QStringLiteral("components"), QStringLiteral("[]")}, {QStringLiteral("at"), 1767229000 + i * 3600},
            {QStringLiteral("tid"), QStringLiteral("tpl-%1").arg(20 + i)}});
    Navigation::go(QStringLiteral("/wa/account/1"));
    WaHomePage *home = nullptr;
    // The assignment inside the condition keeps the page found by the last poll in home, which is
    // used from here until the list is open.
    ASSERT_TRUE(waitUntil([&] { return (home = view->findChild<WaHomePage *>()) && !home->templates().isEmpty(); }));
    save(QStringLiteral("send_empty"));
    // Triggering an action from code does not close the menu the way a mouse click does, so it is
    // hidden explicitly. The menu must have at least one action, as first is called on the list
    // without a check.
    const auto choose = [&](QPushButton *button, QMenu *menu) {
        button->click();
        menu->actions().first()->trigger();
        menu->hide();
        MvTest::spin(std::chrono::milliseconds(20));
    };
    choose(home->numberButton(), home->numberMenu());
    choose(home->templateButton(), home->templateMenu());
    // With the components set at the start, Dana stands for {{1}} and 30% for {{2}}: Hello Dana,
    // all helmets are 30% off this week.
    QTest::keyClicks(home->valueFields().value(0), QStringLiteral("Dana"));
    QTest::keyClicks(home->valueFields().value(1), QStringLiteral("30%"));
    home->recipients()->setPlainText(QStringLiteral("+15555550180\n15555550181\n8613800138000"));
    save(QStringLiteral("send"));
    // A batch under way: the screen stays free, a pill tells how many numbers it goes to.
    server.setFault(QStringLiteral("POST /bus/wa_api/send/<account>"), Standin::Fault::delayed(std::chrono::seconds(3)));
    home->sendButton()->click();
    save(QStringLiteral("sending"));
    // The delayed batch has to finish before the fault is cleared and the test moves on.
    ASSERT_TRUE(waitUntil([&] { return home->sending() == 0; }));
    server.clearFaults();

    WaTemplateListPage *list = nullptr;
    // The signal is connected before the click that causes it, since the pushed page is handed
    // over only there. The cast gives null for a page of another type, and the wait below then
    // goes on.
    QObject::connect(home, &WaHomePage::pushed, home, [&](QWidget *w) { list = qobject_cast<WaTemplateListPage *>(w); });
    for (QToolButton *b : home->findChildren<QToolButton *>())
        if (b->accessibleName() == QLatin1String("WaHomeTemplates"))
            b->click();
    // Four are the three templates added above and the one the account had before.
    ASSERT_TRUE(waitUntil([&] { return list && list->state().items.size() == 4; }));
    save(QStringLiteral("templates"));

    WaTemplateMarktingAdd *builder = nullptr;
    QObject::connect(list, &WaTemplateListPage::builderOpened, list, [&](QWidget *b) { builder = qobject_cast<WaTemplateMarktingAdd *>(b); });
    list->actionButtons().value(1)->click();
    ASSERT_TRUE(waitUntil([&] { return builder && builder->isVisible(); }));
    save(QStringLiteral("builder_new"));
    // Pending events run first, so that rows created or shown by the last press are found. Looking
    // the fields up again at each call avoids holding one that has been replaced. The index counts
    // only those not hidden inside the builder: WaTplBodyExample with 1 is the second sample. Past
    // the end the result is null.
    const auto field = [&](const char *name, int index = 0) {
        QCoreApplication::processEvents();
        QList<QLineEdit *> found;
        for (QLineEdit *e : builder->findChildren<QLineEdit *>(QLatin1String(name)))
            if (e->isVisibleTo(builder))
                found << e;
        return found.value(index);
    };
    // Buttons are matched by object name or accessible name, and each match is clicked, so a name
    // has to belong to a single button.
    const auto press = [&](const char *name) {
        for (QAbstractButton *b : builder->findChildren<QAbstractButton *>())
            if (b->objectName() == QLatin1String(name) || b->accessibleName() == QLatin1String(name))
                b->click();
    };
    QTest::keyClicks(field("WaTplName"), QStringLiteral("helmet_week"));
    // The header kind is pressed before its text is typed, because field finds no editor in a
    // hidden section.
    press("WaTplHead_font");
    QTest::keyClicks(field("WaTplHeaderText"), QStringLiteral("Hello "));
    press("WaTplHeaderAddVar");
    QTest::keyClicks(field("WaTplHeaderExample"), QStringLiteral("Dana"));
    // The body is a multi-line editor and not a QLineEdit, so field cannot find it.
    auto *body = builder->findChild<QPlainTextEdit *>(QStringLiteral("WaTplBody"));
    QTest::keyClicks(body, QStringLiteral("All helmets are "));
    press("WaTplBodyAddVar");
    // Inserting a variable may leave the cursor elsewhere, and the following words would then land
    // in the wrong place. The finished text is: All helmets are {{1}} off until {{2}}. Reply to
    // reserve yours!
    body->moveCursor(QTextCursor::End);
    QTest::keyClicks(body, QStringLiteral(" off until "));
    press("WaTplBodyAddVar");
    body->moveCursor(QTextCursor::End);
    QTest::keyClicks(body, QStringLiteral(". Reply to reserve yours!"));
    QTest::keyClicks(field("WaTplBodyExample", 0), QStringLiteral("20%"));
    QTest::keyClicks(field("WaTplBodyExample", 1), QStringLiteral("Sunday"));
    QTest::keyClicks(field("WaTplFooter"), QStringLiteral("Morvane Shop"));
    // A draft begins with one phone row and one web row, so both can be filled without adding any.
    press("WaTplButtons_ACTION");
    QTest::keyClicks(field("WaTplPhoneText"), QStringLiteral("Call us"));
    QTest::keyClicks(field("WaTplPhoneNumber"), QStringLiteral("+15555550100"));
    QTest::keyClicks(field("WaTplUrlText"), QStringLiteral("Shop now"));
    QTest::keyClicks(field("WaTplUrlSite"), QStringLiteral("https://shop.example/"));
    save(QStringLiteral("builder"));
    // The buttons lie at the lower end of the form, so it is scrolled down for a second picture of
    // the same content.
    if (auto *form = builder->findChild<QScrollArea *>(QStringLiteral("WaTplForm")))
        form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    save(QStringLiteral("builder_buttons"));
    press("WaTplHead_material");
    press("WaTplMedia_video");
    press("WaTplButtons_QUICK_REPLY");
    QTest::keyClicks(field("WaTplQuickText"), QStringLiteral("Reserve"));
    // One quick reply row is there from the start and three are the limit, so two presses use up
    // the room, giving rows 1 and 2.
    press("WaTplAddQuick");
    QTest::keyClicks(field("WaTplQuickText", 1), QStringLiteral("Not now"));
    press("WaTplAddQuick");
    QTest::keyClicks(field("WaTplQuickText", 2), QStringLiteral("Stop"));
    save(QStringLiteral("builder_video"));
    // An account's settings as its screen shows them.
    WaAccountMod settings(WaapiInbox::accounts().value(0));
    settings.resize(900, 420);
    settings.show();
    MvTest::spin(std::chrono::milliseconds(300));
    const QDir dir = MvShot::folder();
    ASSERT_TRUE(settings.grab().save(dir.filePath(QStringLiteral("bizapi_account_settings_%1.png").arg(lang))));
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager"));
    WaNumberListPage *numbers = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        numbers = view->findChild<WaNumberListPage *>();
        return numbers && !numbers->list()->state().items.isEmpty();
    }));
    save(QStringLiteral("numbers"));
    numbers->add();
    save(QStringLiteral("number_add"));
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager/contact_manager/11"));
    WaContactListPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        contacts = view->findChild<WaContactListPage *>();
        return contacts && !contacts->list()->state().items.isEmpty();
    }));
    save(QStringLiteral("contacts"));
    // The selection is set in the list's state, as a tick would do, because change takes no
    // argument saying which contact to edit. The wait above guarantees that item 0 exists.
    contacts->list()->state().items[0].selected = true;
    contacts->change();
    save(QStringLiteral("contact_edit"));
    // Contact 61 is made the current chat before its editor is opened, so both refer to the same
    // contact.
    WaapiInbox::currentChat.set(61);
    WaapiContacts::openEditor(61);
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaContactChangePage *>() != nullptr; }));
    save(QStringLiteral("contact_edit_workspace"));
}

} // namespace
