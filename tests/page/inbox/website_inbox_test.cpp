// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "api/bus_api_website.h"
#include "app_fixture.h"
#include "generated/l10n.h"
#include "inbox_fixture.h"
#include "kit/chat/chat_bubble.h"
#include "kit/chat/msg_text.h"
#include "kit/chat/ws_avatar.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/list/card_list.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/simple_search.h"
#include "model/chat_key.h"
#include "model/topic.h"
#include "../bizapi/painted_rows.h"
#include "page/inbox/website_bubbles.h"
#include "page/inbox/website_columns.h"
#include "page/inbox/website_inbox.h"
#include "page/routes/screen_registry.h"
#include "toast_log.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

namespace {

TEST(WebsiteInboxContent, KindAndPayload)
{
    struct Case
    {
        const char *message;
        const char *kind;
        const char *payload;
    };
    const QList<Case> cases = {
        {"text||Hello", "text", "Hello"},
        {"text||a||b", "text", "a"}, // only up to the second "||"
        {"img||0123abcd", "img", "0123abcd"},
        {"voice||x", "voice", "x"},
        {"plain", "plain", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        const WebsiteInbox::Content content = WebsiteInbox::splitContent(QString::fromUtf8(c.message));
        EXPECT_EQ(content.kind, QString::fromUtf8(c.kind));
        EXPECT_EQ(content.payload, QString::fromUtf8(c.payload));
    }
    WebsiteVisitorMessageModel message;
    message.message = QStringLiteral("voice||x");
    EXPECT_EQ(WebsiteInboxAdapter::toMessage(message).kind, InboxMessage::Kind::Other);
}

// The frame's data keeps the back-end's key order, and a text with quotes, line breaks and
// markup travels as one JSON string.
TEST(WebsiteInboxContent, SendFrame)
{
    WebsiteVisitorModel visitor;
    visitor.id = 32;
    visitor.webId = 21;
    const QString text = QStringLiteral("text||say \"hi\"\n<b>now</b>");
    const CsMsgModel frame = WebsiteInbox::sendFrame(visitor, text, 99);
    EXPECT_EQ(frame.cmd, 344);
    EXPECT_EQ(frame.id, 99);
    EXPECT_TRUE(frame.data.startsWith(QStringLiteral("{\"web_id\":21,\"visitor_id\":32,\"message\":")));
    const QJsonObject data = QJsonDocument::fromJson(frame.data.toUtf8()).object();
    EXPECT_EQ(data.value(QStringLiteral("message")).toString(), text);
    EXPECT_EQ(data.value(QStringLiteral("visitor_id")).toInteger(), 32);

    const ChatKey key = ChatKey::visitor(32);
    EXPECT_TRUE(key.isVisitor());
    EXPECT_EQ(key.conversationId(), 32);
    EXPECT_EQ(key.text(), QStringLiteral("website:32"));
    EXPECT_FALSE(ChatKey::parse(QStringLiteral("website:x")).isValid());
}

class WebsiteInboxStartUp : public AppTest::AppFixture
{
protected:
    void loadSite()
    {
        ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteList(0)).ok);
        ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteUserList(21, 0)).ok);
        ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteVisitorList(21, 0)).ok);
        ASSERT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }))
            << "the client channel is open";
    }

    QList<QJsonObject> frames344()
    {
        QList<QJsonObject> out;
        for (const QJsonObject &frame : server.channels().clientFrames())
            if (frame.value(QStringLiteral("cmd")).toInteger() == 344)
                out << QJsonDocument::fromJson(frame.value(QStringLiteral("data")).toString().toUtf8()).object();
        return out;
    }

    static QStringList texts(const InboxShell &pane) { return InboxTest::texts(pane); }

    // A visitor's message, as the back-end pushes it.
    void visitorWrites(qint64 id, const QString &text)
    {
        const QJsonObject message{{QStringLiteral("id"), id},
                                  {QStringLiteral("web_id"), 21},
                                  {QStringLiteral("uid"), 0},
                                  {QStringLiteral("visitor_id"), 32},
                                  {QStringLiteral("inout"), true},
                                  {QStringLiteral("message"), text},
                                  {QStringLiteral("at"), 1767226000}};
        ASSERT_EQ(server.channels().push(343, QString::fromUtf8(QJsonDocument(message).toJson())), 1);
    }
};

// Through the workspace: the site column, the visitors the operator serves, a waiting visitor
// taken ("ChatConnect", then the back-end's 342 brings the composer), a text and a picture sent
// as 344 and echoed back as 343 (either empties the text field), the visitor's text with its translation under it, and the
// conversation let go again.
TEST_F(WebsiteInboxStartUp, VisitorConnectsWritesAndIsAnswered)
{
    signIn();
    loadSite();
    WebsiteInbox::chooseSite(21);
    Settings::imPlatform.set(QStringLiteral("website"));
    Navigation::go(QStringLiteral("/workspace"));

    WebsiteContactHomeBoxPage *column = nullptr;
    InboxShell *pane = nullptr;
    WebsiteHostBox *sites = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        column = view->findChild<WebsiteContactHomeBoxPage *>();
        pane = view->findChild<InboxShell *>();
        sites = view->findChild<WebsiteHostBox *>();
        return column && pane && sites && sites->shownSites().size() == 2 && column->shownKeys().size() == 1;
    })) << "the sites and the visitors served by the operator are listed";
    EXPECT_EQ(column->shownKeys(), QStringList{QStringLiteral("website:31")}) << "only the operator's own visitor";
    EXPECT_FALSE(pane->shown().has_value());

    // A waiting visitor writes: it joins the waiting queue.
    visitorWrites(501, QStringLiteral("text||Do you ship to Malaysia?"));
    ASSERT_TRUE(waitUntil([] { return WaitingQueue::entries().contains(QStringLiteral("website,32")); }));
    WebsiteInbox::chooseVisitor(32);
    ASSERT_TRUE(waitUntil([&] { return pane->shown() && pane->transcript(); }));
    EXPECT_EQ(texts(*pane), QStringList{QStringLiteral("Do you ship to Malaysia?")});
    EXPECT_EQ(pane->composer(), nullptr) << "not served yet: no composer";
    auto *bar = pane->findChild<QLabel *>(QStringLiteral("InboxBlockedBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("You can start communicating after the conversation is connected!"));

    auto *take = pane->findChild<QPushButton *>(QStringLiteral("WebsiteConnect"));
    ASSERT_NE(take, nullptr);
    EXPECT_FALSE(take->icon().isNull()) << "the connect mark before its words";
    QTest::mouseClick(take, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() != nullptr; })) << "the back-end's 342 brought the composer";
    // White, with a thin rule over its tools.
    ASSERT_TRUE(waitUntil([&] {
        return pane->composer()->width() > 500 && pane->composer()->toolRow()->isVisibleTo(pane->composer());
    }));
    EXPECT_TRUE(InboxTest::composerWhiteUnderARule(*pane->composer()));
    // The queue lets the visitor go once the connect call has answered, which may come after the
    // channel's update that brought the composer.
    EXPECT_TRUE(waitUntil([] { return !WaitingQueue::entries().contains(QStringLiteral("website,32")); }))
        << "no longer waiting";
    const auto *ending = pane->findChild<QPushButton *>(QStringLiteral("WebsiteEnd"));
    ASSERT_NE(ending, nullptr);
    EXPECT_FALSE(ending->icon().isNull()) << "the power mark before its words";
    ASSERT_TRUE(waitUntil([&] { return column->shownKeys().contains(QStringLiteral("website:32")); }))
        << "the visitor is now listed as the operator's";

    // The composer offers the language the visitor's texts are shown in.
    EXPECT_NE(pane->composer()->findChild<QWidget *>(QStringLiteral("WebsiteReceiveLanguage")), nullptr);

    // A text goes out as 344 and comes back as 343.
    WsChat::trSend.set(false);
    pane->composer()->field()->setPlainText(QStringLiteral("  Yes, we do.  "));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_TRUE(waitUntil([&] { return !frames344().isEmpty(); })) << "the frame reached the back-end";
    EXPECT_EQ(frames344().last().value(QStringLiteral("message")).toString(), QStringLiteral("text||Yes, we do."));
    EXPECT_EQ(frames344().last().value(QStringLiteral("web_id")).toInteger(), 21);
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(QStringLiteral("Yes, we do.")); }));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty());
    bool fromTheSeat = false;
    for (const WebsiteVisitorMessageModel &m : Boxes::websiteVisitorMessages().all())
        if (m.message == QStringLiteral("text||Yes, we do."))
            fromTheSeat = m.uid == 1;
    EXPECT_TRUE(fromTheSeat) << "the echo names the serving seat (Alice's)";

    // A picture goes up first and out by its MD5, the caption as a text of its own.
    useStandinStore();
    const QString path = pictureFile(QStringLiteral("shot.png"), Qt::darkBlue);
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
    pane->composer()->field()->setPlainText(QStringLiteral("typed before"));
    MvTest::waitTask(pane->composer()->sendPicture(path, QStringLiteral("our bike")));
    ASSERT_TRUE(waitUntil([&] { return frames344().size() >= 3; }));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "a picture sent empties the field";
    EXPECT_EQ(frames344().at(frames344().size() - 2).value(QStringLiteral("message")).toString(),
              QStringLiteral("img||") + md5);
    EXPECT_EQ(frames344().last().value(QStringLiteral("message")).toString(), QStringLiteral("text||our bike"));
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(md5); }));

    // With translation on a text goes in the chat's send language, and as typed, without a word,
    // when the translation fails; a caption goes as typed.
    pane->composer()->translateSwitch()->setChecked(true);
    Settings::chatMeSendLang(QStringLiteral("website:32")).set(QStringLiteral("de"));
    pane->composer()->field()->setPlainText(QStringLiteral("Thanks"));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_TRUE(waitUntil([&] { return frames344().size() >= 4; }));
    EXPECT_EQ(frames344().last().value(QStringLiteral("message")).toString(), QStringLiteral("text||[de] Thanks"));
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[de] Thanks"))).toString(), QStringLiteral("Thanks"));
    server.setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    pane->composer()->field()->setPlainText(QStringLiteral("Gut"));
    MvTest::waitTask(pane->composer()->sendText());
    qApp->removeEventFilter(&toasts);
    ASSERT_TRUE(waitUntil([&] { return frames344().size() >= 5; })) << "the text went although its translation failed";
    EXPECT_EQ(frames344().last().value(QStringLiteral("message")).toString(), QStringLiteral("text||Gut"));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty());
    EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
    server.clearFaults();
    MvTest::waitTask(pane->composer()->sendPicture(path, QStringLiteral("our bike")));
    ASSERT_TRUE(waitUntil([&] { return frames344().size() >= 7; }));
    EXPECT_EQ(frames344().last().value(QStringLiteral("message")).toString(), QStringLiteral("text||our bike"));
    pane->composer()->translateSwitch()->setChecked(false);

    // The visitor's text shows its translation under it.
    Settings::sitelang(32).set(QStringLiteral("en"));
    visitorWrites(502, QStringLiteral("text||Bonjour"));
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(QStringLiteral("Bonjour")); }));
    ASSERT_TRUE(waitUntil([&] {
        for (const MsgText *text : pane->findChildren<MsgText *>())
            if (text->text() == QStringLiteral("Bonjour"))
                return text->secondLine() == QStringLiteral("[en] Bonjour");
        return false;
    })) << "the translation arrived under the text";

    // Let go: the composer goes once the back-end says so.
    auto *end = pane->findChild<QPushButton *>(QStringLiteral("WebsiteEnd"));
    ASSERT_NE(end, nullptr);
    QTest::mouseClick(end, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() == nullptr; }));
    EXPECT_NE(pane->findChild<QPushButton *>(QStringLiteral("WebsiteConnect")), nullptr);
}

// The colour painted at a point of a view.
QColor websitePixel(QWidget *view, const QPoint &at)
{
    return view->grab().toImage().pixelColor(at * view->devicePixelRatioF());
}

// A visitor served by a colleague: the colleague's seat's picture shows instead of a button, no
// composer; the visitor's device, the seat over its edge and its presence lead the entry, the
// country's flag its line; a visitor's address and note are shown as typed, never as markup.
TEST_F(WebsiteInboxFixture, ColleagueServesAndTextsArePlain)
{
    auto &visitors = server->state().tables[QStringLiteral("website_visitors")];
    for (QJsonObject &v : visitors)
        if (v.value(QStringLiteral("id")).toInteger() == 33) {
            v.insert(QStringLiteral("user_id"), 2); // Bob's seat
            v.insert(QStringLiteral("ua"), QStringLiteral("Mozilla/5.0 (Linux; Android 14)"));
            v.insert(QStringLiteral("country_long"), QStringLiteral("<b>Viet Nam</b>"));
            v.insert(QStringLiteral("ip"), QStringLiteral("<b>10.0.0.1</b>"));
            v.insert(QStringLiteral("tag"), QStringLiteral("<i>vip</i>"));
            v.insert(QStringLiteral("region"), QStringLiteral("Central"));
            v.insert(QStringLiteral("city"), QStringLiteral("Queenstown"));
            v.insert(QStringLiteral("latitude"), 1.3521);
            v.insert(QStringLiteral("longitude"), 103.8198);
        }
    loadSite();
    WebsiteInbox::chooseVisitor(33);
    const std::unique_ptr<InboxShell> pane = buildPane(QStringLiteral("WebsiteChatBox"));
    ASSERT_NE(pane.get(), nullptr);
    ASSERT_TRUE(pane->shown().has_value());
    EXPECT_EQ(pane->composer(), nullptr);
    auto *bar = pane->findChild<QLabel *>(QStringLiteral("InboxBlockedBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), 45);
    EXPECT_EQ(pane->findChild<QPushButton *>(QStringLiteral("WebsiteConnect")), nullptr);
    EXPECT_EQ(pane->findChild<QPushButton *>(QStringLiteral("WebsiteEnd")), nullptr);
    auto *seat = pane->findChild<WsAvatar *>(QStringLiteral("WebsiteServingSeat"));
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->address(), QStringLiteral("b.png")) << "Bob's picture";
    EXPECT_EQ(seat->width(), 52);
    for (QLabel *label : pane->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("<"))) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    auto *tag = pane->findChild<QLabel *>(QStringLiteral("WebsiteTag"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->text(), QStringLiteral("<i>vip</i>"));
    // Under the address: the region and the city, then the last activity's time; the note's
    // edit button at the entry's end.
    ASSERT_NE(pane->partnerLine(), nullptr);
    // A line too long for the tile is cut; its tip has it whole.
    const QString line = pane->partnerLine()->toolTip().isEmpty() ? pane->partnerLine()->text()
                                                                   : pane->partnerLine()->toolTip();
    EXPECT_EQ(line, QStringLiteral("Central,Queenstown ") + Tools::timestampToStr(Boxes::websiteVisitors().find(33)->last));
    auto *edit = pane->findChild<QPushButton *>(QStringLiteral("WebsiteTagEdit"));
    ASSERT_NE(edit, nullptr);
    const auto *box = pane->header()->findChild<QWidget *>(QStringLiteral("InboxPartnerBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 390);
    EXPECT_TRUE(box->isAncestorOf(edit));
    // The note before the address.
    auto *name = pane->header()->findChild<QLabel *>(QStringLiteral("InboxPartnerName"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(box->isAncestorOf(tag));
    EXPECT_LT(tag->mapTo(box, QPoint()).x(), name->mapTo(box, QPoint()).x());
    // In front: the device in its well with its name as tip, Bob's picture over its edge, a grey
    // dot while the visitor is away.
    auto *face = pane->header()->findChild<QWidget *>(QStringLiteral("WebsiteVisitorFace"));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(box->isAncestorOf(face));
    EXPECT_LT(face->mapTo(box, QPoint()).x(), name->mapTo(box, QPoint()).x());
    EXPECT_EQ(face->toolTip(), QStringLiteral("Android"));
    auto *facePicture = face->findChild<WsAvatar *>(QStringLiteral("WebsiteVisitorFacePicture"));
    ASSERT_NE(facePicture, nullptr);
    EXPECT_EQ(facePicture->address(), QStringLiteral("b.png"));
    EXPECT_EQ(facePicture->width(), 20);
    const QPoint dot(face->width() - 5, face->height() - 5);
    EXPECT_EQ(websitePixel(face, dot).rgb(), Theme::Offline.rgb());
    // The country's flag leads the line, its name as tip, as written.
    auto *flag = pane->header()->findChild<QLabel *>(QStringLiteral("WebsiteCountryFlag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->pixmap().isNull());
    EXPECT_EQ(flag->toolTip(), PlainTip::of(QStringLiteral("<b>Viet Nam</b>")));
    EXPECT_LT(flag->mapTo(box, QPoint()).x(), pane->partnerLine()->mapTo(box, QPoint()).x());
    // The map button names the place in the coordinates' shortest form.
    auto *map = pane->findChild<QPushButton *>(QStringLiteral("WebsiteMap"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->toolTip(), QStringLiteral("1.3521,103.8198"));

    // The visitor let go and back on the site: no picture over the well, a green dot, and the
    // connect button in place of the colleague.
    std::optional<WebsiteVisitorModel> back = Boxes::websiteVisitors().find(33);
    ASSERT_TRUE(back.has_value());
    back->userId = 0;
    back->online = true;
    Boxes::websiteVisitors().put(33, *back);
    // The header is built again; the one it replaces goes once the event loop deletes it.
    ASSERT_TRUE(waitUntil([&] {
        return pane->findChild<QPushButton *>(QStringLiteral("WebsiteConnect")) != nullptr
               && pane->findChild<WsAvatar *>(QStringLiteral("WebsiteServingSeat")) == nullptr;
    }));
    EXPECT_EQ(pane->findChild<WsAvatar *>(QStringLiteral("WebsiteServingSeat")), nullptr);
    face = pane->header()->findChild<QWidget *>(QStringLiteral("WebsiteVisitorFace"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->findChild<WsAvatar *>(), nullptr);
    EXPECT_EQ(websitePixel(face, dot).rgb(), Theme::Online.rgb());

    // Narrow: no header tools at all, so nobody takes a visitor over from a narrow pane.
    pane->resize(380, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane->headerContent()->isVisible());
}

// The header's words and tips follow a language switch while the pane is open.
TEST_F(WebsiteInboxFixture, HeaderFollowsALanguageSwitch)
{
    loadSite();
    WebsiteInbox::chooseVisitor(32); // waiting for a seat
    const std::unique_ptr<InboxShell> pane = buildPane(QStringLiteral("WebsiteChatBox"));
    ASSERT_NE(pane.get(), nullptr);
    auto *take = pane->findChild<QPushButton *>(QStringLiteral("WebsiteConnect"));
    auto *sync = pane->findChild<QPushButton *>(QStringLiteral("WebsiteSyncTalk"));
    ASSERT_NE(take, nullptr);
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(take->text(), QStringLiteral("ChatConnect"));
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QString taken = take->text();
    const QString tip = sync->toolTip();
    const QString zhTake = S::chatConnect();
    const QString zhTip = PlainTip::of(S::syncTalk());
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_NE(zhTake, QStringLiteral("ChatConnect"));
    EXPECT_EQ(taken, zhTake);
    EXPECT_EQ(tip, zhTip);
    EXPECT_EQ(take->text(), QStringLiteral("ChatConnect")) << "and back";
}

// A visitor's row names its device, its country and its region and city in tool tips, as written.
TEST_F(WebsiteInboxFixture, VisitorRowTellsDeviceCountryAndPlace)
{
    WebsiteVisitorModel visitor;
    visitor.id = 77;
    visitor.webId = 21;
    visitor.ip = QStringLiteral("203.0.113.7");
    visitor.ua = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
    visitor.countryShort = QStringLiteral("SG");
    visitor.countryLong = QStringLiteral("<b>Singapore</b>");
    visitor.region = QStringLiteral("Central");
    visitor.city = QStringLiteral("Queenstown");
    CardList<WebsiteVisitorModel> list([](const WebsiteVisitorModel &v) { return QString::number(v.id); },
                                       new WebsiteVisitorCardItem);
    list.resize(280, 200);
    list.show();
    list.setRows({visitor});
    QListView *view = list.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QModelIndex index = view->model()->index(0, 0);
    const WebsiteVisitorCardItem::Places places =
        WebsiteVisitorCardItem::placesOf(view->visualRect(index), visitor, view->font(), true);
    ASSERT_FALSE(places.flag.isEmpty());
    ASSERT_FALSE(places.city.isEmpty());
    const auto tipAt = [&](const QPoint &at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(places.face.center()), QStringLiteral("Windows"));
    EXPECT_EQ(tipAt(places.flag.center()), PlainTip::of(QStringLiteral("<b>Singapore</b>"))) << "as written";
    EXPECT_EQ(tipAt(places.city.center()), QStringLiteral("Central,Queenstown"));
    QToolTip::hideText();
}

// Runs end at their newest message, and a run is one sender's: three of the visitor's (the last a
// picture), two of a seat's and one of the site without a seat. Only each run's newest bubble has
// the sender's picture and a nip; a window of older rows still knows whether its first row closes
// its run.
TEST_F(WebsiteInboxFixture, EachRunsNewestBubbleCarriesItsSendersPicture)
{
    loadSite();
    struct Sent
    {
        qint64 id;
        bool fromVisitor;
        qint64 seat;
        const char *message;
        const char *before;  // the next newer message of the same run
        const char *picture; // the picture beside the bubble: none when the run goes on
    };
    const QList<Sent> newestFirst = {
        {906, false, 0, "text||Thanks for waiting", "", "WebsiteRobotPicture"},
        {905, false, 2, "text||It ships in two days", "", "WebsiteSeatPicture"},
        {904, false, 2, "text||Yes", "905", ""},
        {903, true, 0, "img||0123456789abcdef0123456789abcdef", "", "WebsiteVisitorPicture"},
        {902, true, 0, "text||Is it in stock?", "903", ""},
        {901, true, 0, "text||Hello", "902", ""},
    };
    QList<qint64> ids;
    for (const Sent &m : newestFirst) {
        WebsiteVisitorMessageModel record;
        record.id = m.id;
        record.webId = 21;
        record.visitorId = 32;
        record.uid = m.seat;
        record.inout = m.fromVisitor;
        record.message = QString::fromUtf8(m.message);
        Boxes::websiteVisitorMessages().put(m.id, record);
        ids << m.id;
    }
    Settings::websiteVisitorMessage(32).set(ids);

    const WebsiteInboxAdapter adapter;
    const QList<InboxMessage> rows = adapter.messages(ChatKey::visitor(32));
    ASSERT_EQ(rows.size(), newestFirst.size());
    WebsiteTranscriptRows bubbles;
    for (int i = 0; i < rows.size(); ++i) {
        const Sent &m = newestFirst.at(i);
        SCOPED_TRACE(m.message);
        EXPECT_EQ(rows.at(i).kind, InboxMessage::Kind::Own);
        EXPECT_EQ(rows.at(i).before, QString::fromLatin1(m.before));
        std::unique_ptr<QWidget> row(bubbles.row(rows.at(i), nullptr));
        auto *bubble = qobject_cast<BubbleRow *>(row.get());
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->outgoing(), !m.fromVisitor);
        const bool closes = *m.picture != 0;
        EXPECT_EQ(bubble->hasNip(), closes);
        ASSERT_EQ(bubble->picture() != nullptr, closes);
        if (closes)
            EXPECT_EQ(bubble->picture()->objectName(), QString::fromLatin1(m.picture));
    }

    const QList<InboxMessage> older = adapter.messages(ChatKey::visitor(32), InboxWindow{4, 2});
    ASSERT_EQ(older.size(), 2);
    EXPECT_EQ(older.at(0).key, QStringLiteral("902"));
    EXPECT_EQ(older.at(0).before, QStringLiteral("903"));
    EXPECT_EQ(older.at(1).before, QStringLiteral("902"));
}

// The send-language picker is at most 110 wide, its entries without a blank in front, at 13 points.
TEST_F(WebsiteInboxFixture, TheSendLanguagesStandAt13Points)
{
    loadSite();
    WsChat::trSend.set(true);
    WebsiteInbox::chooseVisitor(31);
    const std::unique_ptr<InboxShell> pane = buildPane(QStringLiteral("WebsiteChatBox"));
    ASSERT_NE(pane.get(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() != nullptr; }));
    EXPECT_TRUE(InboxTest::sendLanguagesAt13(*pane->composer()));
    WsChat::trSend.set(false);
}

// The composer shares its text with the other inboxes' composers and the emoji panel (`input`):
// what is written there shows in the field and what is typed is written there, but a visitor's
// composer opens empty, whatever that text holds, and no text typed for a visitor comes back.
TEST_F(WebsiteInboxFixture, TheComposerSharesTheInputText)
{
    loadSite();
    WsChat::input.set(QStringLiteral("written for another chat"));
    WebsiteInbox::chooseVisitor(31);
    const std::unique_ptr<InboxShell> pane = buildPane(QStringLiteral("WebsiteChatBox"));
    ASSERT_NE(pane.get(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() != nullptr; })) << "the operator serves visitor 31";
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "opens empty";
    const QString greeting = QStringLiteral("Hi \U0001F600");
    ASSERT_TRUE(InboxTest::sharesTheInputText(*pane->composer(), greeting));

    // The visitor leaves the site while the reply is written: the pane is made again with the
    // visitor's new state, and the reply stays in the field.
    QJsonObject visitor;
    for (const QJsonObject &v : server->state().tables[QStringLiteral("website_visitors")])
        if (v.value(QStringLiteral("id")).toInteger() == 31)
            visitor = v;
    ASSERT_FALSE(visitor.isEmpty());
    visitor.insert(QStringLiteral("online"), !visitor.value(QStringLiteral("online")).toBool());
    const QPointer<InboxComposer> before = pane->composer();
    ASSERT_EQ(server->channels().push(342, QString::fromUtf8(QJsonDocument(visitor).toJson())), 1);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() && pane->composer() != before.data(); }))
        << "the pane follows the visitor's record";
    EXPECT_EQ(pane->composer()->field()->toPlainText(), greeting + QLatin1Char('!'));

    WebsiteInbox::chooseVisitor(0);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() == nullptr; }));
    WebsiteInbox::chooseVisitor(31);
    ASSERT_TRUE(waitUntil([&] { return pane->composer() != nullptr; }));
    EXPECT_TRUE(pane->composer()->field()->toPlainText().isEmpty()) << "the text typed for the visitor is not brought back";
    EXPECT_EQ(WsChat::input.get(), greeting + QLatin1Char('!')) << "the shared text stays until the next edit";
}

// A visitor already listed for the site and taken by the operator's seat moves to the operator's
// tab when the back-end's 342 brings its record, though the site's list of visitors keeps its
// order and is not written again.
TEST_F(WebsiteInboxFixture, ATakenVisitorJoinsTheOperatorsTab)
{
    loadSite();
    WebsiteInbox::chooseSite(21);
    WebsiteContactHomeBoxPage column;
    ASSERT_TRUE(waitUntil([&] { return column.shownKeys() == QStringList{QStringLiteral("website:31")}; }))
        << column.shownKeys().join(u' ').toStdString();
    const QList<qint64> listed = Settings::websiteVisitor(21).get();
    ASSERT_TRUE(listed.contains(32));

    QJsonObject taken;
    for (const QJsonObject &v : server->state().tables[QStringLiteral("website_visitors")])
        if (v.value(QStringLiteral("id")).toInteger() == 32)
            taken = v;
    ASSERT_FALSE(taken.isEmpty());
    taken.insert(QStringLiteral("user_id"), 1); // Alice's seat, the signed-in user's
    ASSERT_EQ(server->channels().push(342, QString::fromUtf8(QJsonDocument(taken).toJson())), 1);
    ASSERT_TRUE(waitUntil([] {
        const auto visitor = Boxes::websiteVisitors().find(32);
        return visitor && visitor->userId == 1;
    })) << "the record arrived";
    EXPECT_EQ(Settings::websiteVisitor(21).get(), listed) << "the site's list is as it was";
    EXPECT_TRUE(waitUntil([&] { return column.shownKeys().contains(QStringLiteral("website:32")); }))
        << column.shownKeys().join(u' ').toStdString();
}

// The two columns through the workspace: the site search and counter, a card click that chooses
// the site and a second that lets it go, the administrator's seat-management button, and the
// three visitor tabs with the shared search over address and note.
TEST_F(WebsiteInboxStartUp, SiteCardsAndVisitorTabs)
{
    signIn();
    auto &visitors = server.state().tables[QStringLiteral("website_visitors")];
    for (QJsonObject &v : visitors)
        if (v.value(QStringLiteral("id")).toInteger() == 33)
            v.insert(QStringLiteral("tag"), QStringLiteral("VIP buyer"));
    loadSite();
    Settings::imPlatform.set(QStringLiteral("website"));
    Navigation::go(QStringLiteral("/workspace"));
    WebsiteHostBox *sites = nullptr;
    WebsiteContactHomeBoxPage *column = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sites = view->findChild<WebsiteHostBox *>();
        column = view->findChild<WebsiteContactHomeBoxPage *>();
        return sites && column && sites->shownSites().size() == 2;
    }));
    EXPECT_EQ(sites->counter()->text(), QStringLiteral("2"));
    EXPECT_FALSE(column->isVisibleTo(view.get()) && column->tabs()->isVisibleTo(column))
        << "no site chosen: the visitor column is empty";

    // The search keeps the sites whose address contains the text; the counter follows `site`.
    sites->searchField()->setText(QStringLiteral("bikes"));
    QTest::keyClick(sites->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sites->shownSites() == QList<qint64>{22}; }));
    sites->searchField()->setText(QString());
    QTest::keyClick(sites->searchField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sites->shownSites().size() == 2; }));

    // The signed-in user administers both sites: each card offers the seat management, and shows
    // its seats' pictures, each with the seat's name as its tip.
    QListView *cards = sites->list()->view();
    QRect card;
    const auto findCard = [&] {
        return waitUntil([&] { return !(card = PaintedRows::rectOf(cards, QStringLiteral("21"))).isEmpty(); });
    };
    ASSERT_TRUE(findCard());
    const WebsiteHostRow *shop = sites->list()->model()->at(sites->list()->model()->rowOf(QStringLiteral("21")));
    ASSERT_NE(shop, nullptr);
    const WebsiteHostCard::Places places = WebsiteHostCard::placesOf(card, *shop);
    EXPECT_FALSE(places.tune.isEmpty());
    EXPECT_EQ(PaintedRows::tipAt(cards, places.tune.center()), S::websiteSeat());
    ASSERT_EQ(places.seats.size(), 2) << "Alice and Bob";
    EXPECT_EQ(PaintedRows::tipAt(cards, places.seats.at(0).center()), QStringLiteral("Alice"));
    EXPECT_EQ(PaintedRows::tipAt(cards, places.seats.at(1).center()), QStringLiteral("Bob"));
    PaintedRows::click(cards, card.topLeft() + QPoint(20, 10));
    ASSERT_TRUE(waitUntil([] { return WebsiteInbox::chosenSite() == 21; }));
    ASSERT_TRUE(waitUntil([&] { return column->tabs()->isVisibleTo(column) && !column->shownKeys().isEmpty(); }));

    struct Case
    {
        int tab;
        QString search; // empty: no search stored
        QStringList keys;
    };
    const QList<Case> cases = {
        {0, {}, {QStringLiteral("website:31")}},
        {1, {}, {QStringLiteral("website:32"), QStringLiteral("website:31")}},
        {2, {}, {QStringLiteral("website:33"), QStringLiteral("website:32"), QStringLiteral("website:31")}},
        {2, QStringLiteral("100.3"), {QStringLiteral("website:33"), QStringLiteral("website:32"), QStringLiteral("website:31")}},
        {2, QStringLiteral("VIP"), {QStringLiteral("website:33")}},
        {2, QStringLiteral("vip"), {}},
        {1, QStringLiteral(".32"), {QStringLiteral("website:32")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("tab %1 search '%2'").arg(c.tab).arg(c.search).toStdString());
        column->searchField()->setText(c.search);
        QTest::keyClick(column->searchField(), Qt::Key_Return);
        column->tabs()->setCurrentIndex(c.tab);
        EXPECT_TRUE(waitUntil([&] { return column->shownKeys() == c.keys; })) << column->shownKeys().join(u' ').toStdString();
        EXPECT_EQ(Settings::box().get(WebsiteColumns::tabKey()).toLongLong(), c.tab);
    }

    // A row click chooses the visitor.
    column->searchField()->setText(QString());
    QTest::keyClick(column->searchField(), Qt::Key_Return);
    column->tabs()->setCurrentIndex(2);
    ASSERT_TRUE(waitUntil([&] { return column->shownKeys().size() == 3; }));
    QListView *rows = column->list()->view();
    const QRect first = rows->visualRect(rows->model()->index(0, 0));
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_TRUE(waitUntil([] { return WebsiteInbox::chosenVisitor() == 33; }));

    // The chosen card again lets the site go: the visitor column empties.
    ASSERT_TRUE(findCard());
    PaintedRows::click(cards, card.topLeft() + QPoint(20, 10));
    ASSERT_TRUE(waitUntil([] { return WebsiteInbox::chosenSite() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return column->shownKeys().isEmpty(); }));

    // The seats' button opens the site's seat management, and chooses nothing.
    ASSERT_TRUE(findCard());
    const WebsiteHostRow *again = sites->list()->model()->at(sites->list()->model()->rowOf(QStringLiteral("21")));
    ASSERT_NE(again, nullptr);
    PaintedRows::click(cards, WebsiteHostCard::placesOf(card, *again).tune.center());
    EXPECT_TRUE(waitUntil([] {
        return Navigation::router()->location() == QStringLiteral("/center/website/website_user_manager/21");
    }));
    EXPECT_EQ(WebsiteInbox::chosenSite(), 0);
}

// The operator's seat heads the visitor column with the web's mark over its avatar's top-left
// corner, again after another site's seat replaced it.
TEST_F(WebsiteInboxFixture, SeatAvatarCarriesTheWebMark)
{
    loadSite();
    ASSERT_TRUE(run(BusApi::apiWebsiteUserList(22, 0)).ok);
    WebsiteContactHomeBoxPage column;
    column.resize(280, 600);
    column.show();
    const QList<QPair<qint64, QString>> sites = {{21, QStringLiteral("https://shop.example")},
                                                 {22, QStringLiteral("https://bikes.example")}};
    for (const auto &[site, address] : sites) {
        SCOPED_TRACE(site);
        WebsiteInbox::chooseSite(site);
        auto *shown = column.findChild<QLabel *>(QStringLiteral("WebsiteSiteAddress"));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(waitUntil([&] { return column.tabs()->isVisible() && shown->text() == address; }));
        auto *holder = column.findChild<QWidget *>(QStringLiteral("WebsiteSeatAvatarHolder"));
        ASSERT_NE(holder, nullptr);
        auto *badge = column.findChild<QLabel *>(QStringLiteral("WebsiteWebBadge"));
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->pixmap().isNull());
        EXPECT_EQ(holder->childAt(4, 4), badge) << "over the avatar";
        EXPECT_NE(qobject_cast<WsAvatar *>(holder->childAt(40, 40)), nullptr);
    }
}

// The site column opens on the stored sites and asks the back-end for none of the website records
// (only the seats' pictures): the sites come with the sign-in and with a pull on the list.
TEST_F(WebsiteInboxFixture, SiteColumnOpensOnTheStoredSites)
{
    loadSite();
    ASSERT_TRUE(settleRequests());
    ApiBox::instance().clearCache();
    const int before = int(server->requests().size());
    WebsiteHostBox sites;
    EXPECT_EQ(sites.shownSites(), (QList<qint64>{21, 22}));
    ASSERT_TRUE(settleRequests());
    QStringList asked;
    for (qsizetype i = before; i < server->requests().size(); ++i)
        if (const QString path = server->requests().at(i).path; path.contains(QLatin1String("website")))
            asked << path;
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
}

// A listed site without its record takes no room in the list (though the counter counts it); a
// site's card gains its count row once its visitors are counted, and follows the counts.
TEST_F(WebsiteInboxFixture, SiteCardsFollowTheirRecordsAndCounts)
{
    loadSite();
    // The visitors of site 21 are counted once their list is in; site 22's are not loaded.
    ASSERT_TRUE(waitUntil([] { return Settings::box().record<WebsiteCountModel>(Topic::websiteVistorCount(21)).has_value(); }));
    Settings::site.set({21, 99, 22});
    Settings::box().remove(Topic::websiteVistorCount(22));
    WebsiteHostBox sites;
    sites.resize(280, 600);
    sites.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sites));
    QListView *cards = sites.list()->view();
    ASSERT_TRUE(waitUntil([&] { return sites.shownSites() == (QList<qint64>{21, 99, 22}); }));
    EXPECT_EQ(sites.counter()->text(), QStringLiteral("3"));
    ASSERT_TRUE(waitUntil([&] {
        return PaintedRows::rectOf(cards, QStringLiteral("21")).height() == WebsiteHostCard::CountedHeight;
    }));
    EXPECT_EQ(PaintedRows::rectOf(cards, QStringLiteral("99")).height(), 0) << "no record: an empty card";
    EXPECT_EQ(PaintedRows::rectOf(cards, QStringLiteral("22")).height(), WebsiteHostCard::Height) << "not counted yet";

    WebsiteCountModel count;
    count.online = 4;
    Settings::box().putRecord(Topic::websiteVistorCount(22), count);
    EXPECT_TRUE(waitUntil([&] {
        return PaintedRows::rectOf(cards, QStringLiteral("22")).height() == WebsiteHostCard::CountedHeight;
    }));
    const CardListModel<WebsiteHostRow> *model = sites.list()->model();
    const WebsiteHostRow *bikes = model->at(model->rowOf(QStringLiteral("22")));
    ASSERT_TRUE(bikes && bikes->count);
    EXPECT_EQ(bikes->count->online, 4);
}

// A site's seats as many as the card cannot show side by side.
WebsiteHostRow websiteCrowdedSite(int seats)
{
    WebsiteHostRow row;
    row.id = 21;
    row.site = WebsiteModel{};
    row.administered = true;
    for (int i = 0; i < seats; ++i) {
        WebsiteUserModel seat;
        seat.id = 900 + i;
        seat.nick = QStringLiteral("Seat %1").arg(i);
        row.seats << seat;
    }
    return row;
}

// The row of seats shows the pictures that fit from where it is scrolled, clear of the seats'
// button, and scrolls no further than its last picture; a row that shows everything stays put.
TEST(WebsiteColumnsRules, SeatRowScrollsWithinWhatItHolds)
{
    const WebsiteHostRow row = websiteCrowdedSite(20);
    const QRect card(0, 0, 280, WebsiteHostCard::Height);
    const WebsiteHostCard::Places start = WebsiteHostCard::placesOf(card, row);
    ASSERT_EQ(start.seats.size(), 20);
    EXPECT_FALSE(start.strip.intersects(start.tune));
    EXPECT_EQ(start.seatAt(start.seats.first().center()), 0);
    EXPECT_EQ(start.seatAt(start.seats.last().center()), -1) << "past the row's end: not shown";
    const int most = start.seatsWidth - start.strip.width();
    ASSERT_GT(most, 0);
    EXPECT_EQ(start.mostOffset(), most);

    const WebsiteHostCard::Places end = WebsiteHostCard::placesOf(card, row, most + 500);
    EXPECT_EQ(end.offset, most);
    EXPECT_EQ(end.seats.last().right(), end.strip.right()) << "the last picture ends the row";
    EXPECT_EQ(end.seatAt(end.seats.last().center()), 19);
    EXPECT_EQ(end.seatAt(end.seats.first().center()), -1);
    EXPECT_EQ(end.tune, start.tune);
    EXPECT_EQ(WebsiteHostCard::placesOf(card, row, -5).offset, 0);

    WebsiteSeatStrips strips;
    struct Case
    {
        qint64 site;
        int delta;
        int content;
        bool moved;
        int offset;
    };
    const int content = start.seatsWidth;
    const int shown = start.strip.width();
    const Case cases[] = {
        {21, -10, content, false, 0},      // already at the start
        {21, 50, content, true, 50},
        {21, most, content, true, most},   // held at the last picture
        {21, 1, content, false, most},
        {22, 10, content, true, 10},       // each card its own
        {21, -most - 1, content, true, 0}, // back to the start
        {23, 10, shown - 10, false, 0},    // everything shows: never moves
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("site %1 by %2").arg(c.site).arg(c.delta).toStdString());
        EXPECT_EQ(strips.scrollBy(c.site, c.delta, c.content, shown), c.moved);
        EXPECT_EQ(strips.offset(c.site), c.offset);
    }
    EXPECT_EQ(strips.offset(22), 10);
}

// Seats without pictures, named as given (ids from firstId on), put on the Shop site (21) after
// the kept ones; answers the site's seat ids.
QList<qint64> websitePutSeats(QList<qint64> kept, const QStringList &nicks, qint64 firstId)
{
    for (qsizetype i = 0; i < nicks.size(); ++i) {
        WebsiteUserModel seat;
        seat.id = firstId + i;
        seat.webId = 21;
        seat.uid = 5000 + seat.id;
        seat.nick = nicks.at(i);
        Boxes::websiteSeats().put(seat.id, seat);
        kept << seat.id;
    }
    Settings::websiteUser(21).set(kept);
    return kept;
}

// The site list shown 280 wide, once the Shop site's card holds that many seats.
bool websiteShowSites(WebsiteHostBox &sites, qsizetype seats)
{
    sites.resize(280, 600);
    sites.show();
    if (!QTest::qWaitForWindowExposed(&sites))
        return false;
    const CardListModel<WebsiteHostRow> *model = sites.list()->model();
    return MvTest::waitUntil([&] {
        const WebsiteHostRow *shop = model->at(model->rowOf(QStringLiteral("21")));
        return shop && shop->seats.size() == seats;
    });
}

// On the site list, a wheel turned sideways or with Shift held, and a drag across the row, scroll
// a crowded row of seats; the plain wheel is the list's. Each picture keeps its seat's name as
// its tip wherever it was scrolled to; a drag chooses no site, a click on the row still does, and
// the seats' button stays in its place.
TEST_F(WebsiteInboxFixture, CrowdedSeatRowScrollsSideways)
{
    loadSite();
    QStringList nicks;
    for (int i = 0; i < 16; ++i)
        nicks << QStringLiteral("Seat %1").arg(i);
    const QList<qint64> ids = websitePutSeats(Settings::websiteUser(21).get(), nicks, 900);
    WebsiteHostBox sites;
    ASSERT_TRUE(websiteShowSites(sites, ids.size()));
    QListView *cards = sites.list()->view();
    const CardListModel<WebsiteHostRow> *model = sites.list()->model();
    const auto shop = [&] { return model->at(model->rowOf(QStringLiteral("21"))); };
    const QRect card = PaintedRows::rectOf(cards, QStringLiteral("21"));
    const auto places = [&] { return sites.cards()->placesAt(card, *shop()); };
    const int most = places().mostOffset();
    ASSERT_GT(most, 0);
    const QString first = shop()->seats.first().nick;
    const QString last = shop()->seats.last().nick;
    const QPoint middle = places().strip.center();
    const QPoint rowStart(places().strip.left() + 3, middle.y());
    EXPECT_EQ(PaintedRows::tipAt(cards, rowStart), first);

    struct Turn
    {
        const char *what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        int offset; // after the turn
    };
    const int notch = 2 * (WebsiteHostCard::SeatSide + WebsiteHostCard::SeatGap);
    const Turn turns[] = {
        {"plain wheel", {0, -120}, Qt::NoModifier, 0},
        {"sideways", {-120, 0}, Qt::NoModifier, notch},
        {"with Shift", {0, -120}, Qt::ShiftModifier, 2 * notch},
        {"sideways back", {120, 0}, Qt::NoModifier, notch},
        {"far sideways", {-12000, 0}, Qt::NoModifier, most},
    };
    for (const Turn &t : turns) {
        SCOPED_TRACE(t.what);
        QWheelEvent wheel(middle, cards->viewport()->mapToGlobal(middle), QPoint(), t.angle, Qt::NoButton,
                          t.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cards->viewport(), &wheel);
        EXPECT_EQ(sites.cards()->strips().offset(21), t.offset);
    }
    EXPECT_EQ(PaintedRows::tipAt(cards, places().seats.last().center()), last);
    EXPECT_NE(PaintedRows::tipAt(cards, rowStart), first);
    EXPECT_EQ(PaintedRows::tipAt(cards, places().tune.center()), S::websiteSeat());

    // A drag to the right brings the first pictures back by as far as it went.
    QTest::mousePress(cards->viewport(), Qt::LeftButton, {}, middle);
    for (int dx : {10, 30, 60}) {
        const QPoint at = middle + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, at, cards->viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(cards->viewport(), &move);
    }
    QTest::mouseRelease(cards->viewport(), Qt::LeftButton, {}, middle + QPoint(60, 0));
    EXPECT_EQ(sites.cards()->strips().offset(21), most - 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(WebsiteInbox::chosenSite(), 0) << "a drag chooses nothing";

    PaintedRows::click(cards, middle);
    EXPECT_TRUE(waitUntil([] { return WebsiteInbox::chosenSite() == 21; }));
    EXPECT_EQ(sites.cards()->strips().offset(21), most - 60) << "the row stays where it was";
    // The click's visitor load ends before the boxes close.
    EXPECT_TRUE(settleRequests());
}

// Seats without a picture all show the same person mark on the site's card: nothing of their
// names is drawn in its place.
TEST_F(WebsiteInboxFixture, SeatsWithoutPictureShowThePersonMark)
{
    loadSite();
    websitePutSeats({}, {QStringLiteral("Ann"), QStringLiteral("Zed")}, 910);
    WebsiteHostBox sites;
    ASSERT_TRUE(websiteShowSites(sites, 2));
    QListView *cards = sites.list()->view();
    const CardListModel<WebsiteHostRow> *model = sites.list()->model();
    const WebsiteHostRow *shop = model->at(model->rowOf(QStringLiteral("21")));
    const WebsiteHostCard::Places places = sites.cards()->placesAt(PaintedRows::rectOf(cards, QStringLiteral("21")), *shop);
    ASSERT_EQ(places.seats.size(), 2);
    const QImage shown = cards->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const auto cell = [&](const QRect &r) {
        return shown.copy(QRectF(r.topLeft() * ratio, r.size() * ratio).toRect());
    };
    const QImage ann = cell(places.seats.at(0));
    EXPECT_EQ(ann, cell(places.seats.at(1))) << "Ann's and Zed's seats look alike";
    const QRgb corner = ann.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < ann.height() && !drawn; ++y)
        for (int x = 0; x < ann.width() && !drawn; ++x)
            drawn = ann.pixel(x, y) != corner;
    EXPECT_TRUE(drawn) << "a mark is drawn";
}

TEST(WebsiteColumnsRules, DeviceOfTheUserAgent)
{
    const QList<QPair<const char *, const char *>> cases = {
        {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15)", "Mac"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64)", "Windows"},
        {"Mozilla/5.0 (Linux; Android 14)", "Android"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)", "Mac"}, // "mac" is asked first
        {"Mozilla/5.0 (iPad; CPU OS 17_0)", "Iphone"},
        {"curl/8.0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(WebsiteColumns::deviceName(QString::fromLatin1(c.first)), QString::fromLatin1(c.second));
    }
}

} // namespace
