// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "chat_fixture.h"
#include "generated/l10n.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/emoji_box.h"
#include "kit/inbox/inbox_send.h"
#include "kit/inbox/transcript.h"
#include "kit/toast/toast_slot.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/chat_header.h"
#include "page/chat/chat_parts.h"
#include "page/chat/message_row.h"
#include "page/chat/quote_bar.h"
#include "page/chat/wa_inbox.h"
#include "toast_log.h"
#include "util/net/uploader.h"
#include "websocket/socket.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

namespace WaPaneTests {

using namespace ApiTest;
using namespace std::chrono_literals;

using ChatDemo::Chat;
using ChatDemo::Host;
using ChatDemo::Partner;
// Drives the whole WhatsApp pane with keys and clicks and checks both ends: what the widgets show
// and which frames reach the test server. A test stores a device, contacts and messages, picks the
// host and chat through WsChat, and the pane builds its header, transcript and composer from them.
// Most effects come through the event loop, so the tests wait for a condition before they check
// what follows from it. The typed text, the sending flag, the translation switch and the emoji
// flag live outside the pane and outlast it, which is why set-up, tear-down and some tests put
// them back.
const QString OtherChat = QStringLiteral("302:15555550188");

// The lowercase hex digest of the text's UTF-8 bytes, used to work out the ids expected of sent
// pictures and files.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// The workspace's WhatsApp pane (the inbox template) over device 302 and Tom's chat.
class WaPaneTest : public ChatDemo::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        useStandinStore();
        Uploader::setInstance(nullptr);
        putDevice(true);
        Settings::browserIds.set({302});
        putContact(Chat, QStringLiteral("Tom"), 15555550189);
        putContact(OtherChat, QStringLiteral("Ana"), 15555550188);
        // The typed text is shared by the panes, so one left by an earlier test must not be there
        // when this one starts.
        WsChat::input.set(QString());
        ToastSlot::instance().resetForTest();
        // From here on the log sees the application's events and collects the toasts; toasted()
        // reads from it.
        qApp->installEventFilter(&toasts);
    }

    // The result of the wait is dropped on purpose of the clean-up: a send that does not end in
    // time still lets the steps below run.
    void TearDown() override
    {
        // A send the test left on its way (it may end once the stand-in has the frame) finishes
        // while the stand-in is still there: cut off, it would leave the chat marked as sending
        // for the tests after it.
        waitUntil([] { return !InboxSend::busy(ChatKey::parse(Chat)) && !InboxSend::busy(ChatKey::parse(OtherChat)); });
        qApp->removeEventFilter(&toasts);
        // The picker is static and a test's picker may refer to that test's local variables, so it
        // must not outlive the test.
        InboxComposer::setFilePicker({});
        ToastSlot::instance().resetForTest();
        Fixture::TearDown();
    }

    // Stores the fixture's device again with these two values changed, so a later call in a test
    // replaces what SetUp stored. Another account lets a test make the device unusable.
    static void putDevice(bool taskRun, const QString &account = QStringLiteral("15555550177"))
    {
        BrowserModel device = ChatDemo::device();
        device.account = account;
        device.taskRun = taskRun;
        ChatDemo::putDevice(device);
    }

    static void putContact(const QString &chat, const QString &name, qint64 number)
    {
        ChatDemo::putContact(chat, name, number);
    }

    static WsMessage stored(qint64 mtype, bool inout, qint64 time, const QString &id)
    {
        return ChatDemo::message(mtype, inout, time, id);
    }

    // Stores a text straight into the chat, past the server and the channel, and returns the key
    // under which its row is found. By default it is incoming, at 10:00 UTC on 1 January 2026.
    QString putText(const QString &id, const QString &text, qint64 time = 1767261600, bool inout = true)
    {
        WsMessage m = stored(0, inout, time, id);
        m.conversation = WsMessageConversation{text};
        WsChat::store(Chat, m);
        return WsMessageExt::getStoreKey(m);
    }

    // The pane showing the chat, as the workspace builds it.
    std::unique_ptr<WaInboxPane> openPane(const QString &chat = Chat)
    {
        // Host and chat are chosen before the pane exists, so that it comes up with a composer.
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value.
        WsChat::currentHostWsId.set(302);
        WsChat::currentChat.set(chat);
        auto pane = std::make_unique<WaInboxPane>();
        pane->resize(800, 700);
        pane->show();
        EXPECT_NE(pane->composer(), nullptr);
        return pane;
    }

    QString makeImage()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = documents.path() + QStringLiteral("/shelf.png");
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Waits for a toast with exactly this text. The log keeps older toasts, so a test that expects
    // the same words a second time has to clear toasts.texts first, or the old entry would answer.
    bool toasted(const QString &text)
    {
        return waitUntil([&] { return toasts.texts.contains(text); });
    }

    // Adds the keys to whatever the field already holds and does not clear it first; Return is the
    // key that sends.
    static void typeAndEnter(InboxComposer *composer, const QString &text)
    {
        composer->field()->setFocus();
        QTest::keyClicks(composer->field(), text);
        QTest::keyClick(composer->field(), Qt::Key_Return);
    }

    // The waiting mark is drawn as bullets in the button's own text, so the text alone tells
    // whether a send is shown as under way.
    static bool showsDots(const InboxComposer *composer)
    {
        return composer->sendButton()->text().contains(QStringLiteral("\u2022"));
    }

    ToastLog toasts;
};

// A chat needs both an account and a chat key: with either one unset the pane has no transcript.
TEST_F(WaPaneTest, ThePaneShowsTheChosenChatOrAnInvitation)
{
    WsChat::currentHostWsId.set(0);
    WsChat::currentChat.set(Chat);
    WaInboxPane pane;
    pane.resize(800, 600);
    pane.show();
    EXPECT_FALSE(pane.shown().has_value()) << "no account chosen yet";
    QStringList texts;
    bool phone = false;
    for (const QLabel *l : pane.findChildren<QLabel *>())
        if (l->isVisible()) {
            texts << l->text();
            // The picture is known by its width of 200 in device-independent pixels, which also
            // holds on a scaled screen. A label without a picture has width 0.
            phone = phone || l->pixmap().deviceIndependentSize().width() == 200;
        }
    EXPECT_TRUE(texts.contains(S::b93()));
    EXPECT_TRUE(phone) << "the linked phone's picture";

    WsChat::currentHostWsId.set(302);
    ASSERT_TRUE(waitUntil([&] { return pane.transcript() != nullptr; }));
    auto *header = qobject_cast<ChatHeader *>(pane.header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->title()->text(), QStringLiteral("Tom"));
    EXPECT_TRUE(header->historyButton()->isVisible());
    WsChat::currentChat.set(OtherChat);
    // shown() can be empty, so it is tested before its key is read.
    ASSERT_TRUE(waitUntil([&] { return pane.shown() && pane.shown()->key.text() == OtherChat; }));
    // A narrow pane leaves the header blank.
    pane.resize(380, 600);
    // Fetched again, because the pointer from above was the header of Tom's chat.
    header = qobject_cast<ChatHeader *>(pane.header());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !header->historyButton()->isVisible(); }));
    WsChat::currentChat.set(QString());
    EXPECT_TRUE(waitUntil([&] { return pane.transcript() == nullptr; }));
}

// The chat's message keys are the rows, day entries among them; without the chat's contact the
// transcript stays empty until the contact is stored.
TEST_F(WaPaneTest, RowsAreTheChatsEntriesOnceItsContactIsKnown)
{
    putText(QStringLiteral("1"), QStringLiteral("one"), 1767261600);
    putText(QStringLiteral("2"), QStringLiteral("two"), 1767261660);
    // The two messages fall on one day, so there are three entries. The list runs newest first
    // (two, one, the day) and the rows run the other way, which makes row 2 the entry 0 and the
    // message before it entry 1.
    const QStringList entries = Settings::box().get(Topic::conversation(Chat)).toStringList();
    ASSERT_EQ(entries.size(), 3);
    auto pane = openPane();
    TranscriptModel *rows = pane->transcript()->transcript();
    ASSERT_EQ(rows->rowCount(), 3);
    EXPECT_TRUE(rows->at(0).key.startsWith(WsChat::DatePrefix)) << "the day stands above its messages";
    EXPECT_EQ(rows->at(2).before, entries.at(1)) << "each row knows the message before it";

    // Day entries only: the day rows alone, as today, yesterday or the date.
    const QDate today = QDate::currentDate();
    const QStringList days{WsChat::DatePrefix + today.toString(Qt::ISODate),
                           WsChat::DatePrefix + today.addDays(-1).toString(Qt::ISODate),
                           WsChat::DatePrefix + QStringLiteral("2026-01-01")};
    Settings::box().put(Topic::conversation(Chat), days);
    // The count was three before as well, so the key is what shows that the new list has arrived.
    // Today is first in the list and therefore the last row.
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 3 && rows->at(2).key == days.first(); }));
    QStringList shown;
    // A row's widget may come later than its row in the model. The list is emptied on each try, so
    // days found by an earlier try are not counted twice.
    ASSERT_TRUE(waitUntil([&] {
        shown.clear();
        for (const QString &day : days)
            if (const auto *row = qobject_cast<MessageRow *>(pane->transcript()->rowWidget(day)))
                shown << row->timeLabel()->text();
        return shown.size() == 3;
    }));
    EXPECT_EQ(shown, (QStringList{S::today(), S::yesterday(), QStringLiteral("2026-01-01")}));

    // The chat's entries stay stored while the contact is gone, which is why three rows return
    // with it. The transcript is tested for null on each try, since the pane may be without one
    // while it changes.
    MvTest::store().contact->remove(Chat);
    ASSERT_TRUE(waitUntil([&] { return pane->transcript() && pane->transcript()->transcript()->rowCount() == 0; }));
    putContact(Chat, QStringLiteral("Tom"), 15555550189);
    EXPECT_TRUE(waitUntil([&] { return pane->transcript() && pane->transcript()->transcript()->rowCount() == 3; }));
}

// A text leaves the field only when the send was taken; the first half makes a send fail, the
// second lets one through.
TEST_F(WaPaneTest, TypedTextGoesOutTrimmedAndOnlyATakenOneClearsTheField)
{
    signIn();
    auto pane = openPane();
    InboxComposer *composer = pane->composer();

    // A failed send keeps the text, here and in the shared key, and stores nothing.
    server->setFault(QStringLiteral("POST /common/send"), Standin::Fault::envelope(500, QStringLiteral("device offline")));
    typeAndEnter(composer, QStringLiteral("Keep me"));
    // The checks below are about things that did not change, so they mean something only after the
    // failed answer is in.
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/common/send")); }));
    EXPECT_TRUE(toasted(QStringLiteral("device offline")));
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s);
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Keep me"));
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Keep me"));
    EXPECT_TRUE(Settings::box().get(Topic::conversation(Chat)).toStringList().isEmpty());
    server->clearFaults();
    // Otherwise the next keys would be added to the kept text.
    composer->field()->clear();

    QTest::keyClicks(composer->field(), QStringLiteral("  Hello Tom  "));
    // The failed try used Return; this one uses the button, so both ways of sending are covered.
    QTest::mouseClick(composer->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto sent = WsMessageExt::parse(sentFrames().first());
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->conversation->text, QStringLiteral("Hello Tom"));
    // The id can be worked out again from the message that was sent, so it has to match its
    // content.
    EXPECT_EQ(sent->id, WsMessageExt::genId(*sent));
    EXPECT_EQ(sent->hid, Host);
    EXPECT_EQ(sent->cid, Partner);
    EXPECT_EQ(sent->particle->name, QStringLiteral("Morvane Shop"));
    ASSERT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return pane->transcript()->transcript()->rowCount() == 2; })) << "the message and its day";
    // The flag is stored as a word and a time joined by a bar; this is its lowered form.
    EXPECT_EQ(Settings::box().get(Topic::currentChatSending(Chat)).toString(), QStringLiteral("no|0"));

    // Blank text sends nothing and stays as typed.
    typeAndEnter(composer, QStringLiteral("   "));
    // No event marks that nothing was sent, so the test gives a wrong frame a moment to appear.
    // The count of one is the greeting from above.
    MvTest::spin(50ms);
    EXPECT_EQ(sentFrames().size(), 1);
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("   "));
}

// While a send is on its way the send button shows moving dots over the chat, never the loading
// overlay; a second send meanwhile is refused with a word, and one goes out.
TEST_F(WaPaneTest, TheSendButtonShowsDotsWhileASendIsOnItsWay)
{
    signIn();
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    EXPECT_EQ(composer->sendButton()->text(), S::send());
    // Taken before the send, to compare with the width while the dots are shown.
    const int idleWidth = composer->sendButton()->width();
    ToastSlot::instance().resetForTest();
    // The answer is held back long enough for the refused sends below to fall within the first
    // one.
    server->setFault(QStringLiteral("POST /common/send"), Standin::Fault::delayed(1500ms));
    typeAndEnter(composer, QStringLiteral("Only once"));
    ASSERT_TRUE(waitUntil([&] { return showsDots(composer); }));
    const QString first = composer->sendButton()->text();
    EXPECT_TRUE(waitUntil([&] { return composer->sendButton()->text() != first && showsDots(composer); }))
        << "the dots move";
    EXPECT_EQ(composer->sendButton()->width(), idleWidth) << "the row does not jump";
    QTest::keyClick(composer->field(), Qt::Key_Return);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    // Without this the toast of the refused Return would also satisfy the check for the refused
    // click.
    toasts.texts.clear();
    QTest::mouseClick(composer->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    EXPECT_FALSE(ToastSlot::instance().overlayShown()) << "the chat stays readable";
    ASSERT_TRUE(waitUntil([&] { return composer->sendButton()->text() == S::send(); }));
    EXPECT_TRUE(composer->field()->toPlainText().isEmpty());
    // Time for a second frame to arrive, had one of the refused sends gone out after all.
    MvTest::spin(50ms);
    EXPECT_EQ(sentFrames().size(), 1);
    EXPECT_FALSE(ToastSlot::instance().overlayShown());
    server->clearFaults();

    // The chat's stored sending flag shows the dots too (a send of another screen, or one cut off
    // by a restart), until it is lowered or more than a minute old.
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
    // The flag's time is in microseconds, so the clock's milliseconds are multiplied by 1000.
    Settings::box().put(Topic::currentChatSending(Chat), QStringLiteral("yes|%1").arg(now));
    ASSERT_TRUE(waitUntil([&] { return showsDots(composer); }));
    QTest::keyClicks(composer->field(), QStringLiteral("twice?"));
    toasts.texts.clear();
    QTest::mouseClick(composer->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    EXPECT_EQ(sentFrames().size(), 1);
    WsChat::toggleChatSend(Chat, false);
    EXPECT_TRUE(waitUntil([&] { return composer->sendButton()->text() == S::send(); }));
    // 61,000,000 microseconds are 61 seconds, just over the minute after which a raised flag no
    // longer counts.
    Settings::box().put(Topic::currentChatSending(Chat), QStringLiteral("yes|%1").arg(now - 61'000'000));
    EXPECT_TRUE(waitUntil([&] { return composer->sendButton()->text() == S::send(); }));
    // The outdated flag does not hold back a real send: the text typed above goes out as the
    // second frame, and the flag ends lowered.
    QTest::mouseClick(composer->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    EXPECT_TRUE(waitUntil([&] { return Settings::box().get(Topic::currentChatSending(Chat)) == QStringLiteral("no|0"); }));
}

// While a text waits for its translation it is still in the field: a second Enter then would send
// it twice, so it is refused with a word, and the text goes out once.
TEST_F(WaPaneTest, ASecondEnterWhileTheTranslationIsAwaitedSendsNothingMore)
{
    signIn();
    WsChat::trSend.set(true);
    // The switch is shared, and a failed ASSERT leaves the test early; the guard turns it off on
    // that way out too.
    const auto off = qScopeGuard([] { WsChat::trSend.set(false); });
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    ToastSlot::instance().resetForTest();
    // Counts the requests to this path over the server's whole log, so it can show that something
    // was asked for exactly once.
    const auto requestsTo = [this](const QString &path) {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path == apiPath(path) ? 1 : 0;
        return n;
    };
    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::delayed(1500ms));
    typeAndEnter(composer, QStringLiteral("Only once"));
    // The second Return has to fall while the translation is awaited, so the test waits until the
    // server has the request.
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/common/translate")) > 0; }));
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Only once")) << "still in the field";
    QTest::keyClick(composer->field(), Qt::Key_Return);
    EXPECT_TRUE(toasted(S::wattingMessage()));
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return composer->sendButton()->text() == S::send(); }));
    // A late second frame would show up here; the count of translations below tells that the
    // refused Return did not even ask for one.
    MvTest::spin(50ms);
    EXPECT_EQ(sentFrames().size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/common/translate")), 1);
    server->clearFaults();
}

// What a failed upload or send says, and for how long: ten seconds for a text, a picture, a voice
// message; a document's for the usual time.
TEST_F(WaPaneTest, WithoutASignInEverySendSaysWhyForItsTime)
{
    // There is no sign-in in this test, so the text is refused with the request to log in, while
    // the files below fail with another message.
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    typeAndEnter(composer, QStringLiteral("Hello"));
    EXPECT_TRUE(toasted(S::plogin()));
    EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s);
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Hello"));

    struct Case
    {
        const char *name;
        QString path;
        std::optional<InboxOutgoing::Kind> kind; // none: a picture
        bool long_;
    };
    const Case cases[] = {
        {"picture", makeImage(), std::nullopt, true},
        {"voice message", makeFile(QStringLiteral("note.opus"), "OggS"), InboxOutgoing::Kind::Voice, true},
        {"document", makeFile(QStringLiteral("list.pdf"), "%PDF"), InboxOutgoing::Kind::Document, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.texts.clear();
        // The three cases give the same words, so both the log and the toast on show are cleared;
        // otherwise the words and the duration could be those of the case before.
        ToastSlot::instance().clear();
        if (c.kind)
            run(composer->sendFile(c.path, *c.kind));
        else
            run(composer->sendPicture(c.path, QStringLiteral("caption")));
        ASSERT_TRUE(toasted(S::c57()));
        // The usual time is not fixed here; it only has to be shorter than the ten seconds.
        if (c.long_)
            EXPECT_EQ(ToastSlot::instance().currentDuration(), 10s);
        else
            EXPECT_LT(ToastSlot::instance().currentDuration(), 10s);
    }
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(ToastSlot::instance().overlayShown());
}

// Starting the device is tried before the send but does not decide it; the device's account does.
TEST_F(WaPaneTest, ADeviceIsSwitchedOnFirstAndAnUnusableOneSendsNothing)
{
    signIn();
    // Stored as not running, which makes the pane ask for the start first. The fault set below
    // makes that request fail.
    putDevice(false);
    server->setFault(QStringLiteral("POST /common/browser/run/<id>/<on>"),
                     Standin::Fault::envelope(500, QStringLiteral("busy")));
    {
        auto pane = openPane();
        typeAndEnter(pane->composer(), QStringLiteral("Hello"));
        ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
        // The send is over once it has taken the shared text; a later pane starts from an empty field.
        ASSERT_TRUE(waitUntil([&] { return pane->composer()->field()->toPlainText().isEmpty(); }));
    }
    // -1 means not found. The first start request and the last send are kept, so the comparison
    // holds for the two furthest apart in the log.
    int switched = -1;
    int send = -1;
    const auto &requests = server->requests();
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i).path.endsWith(QStringLiteral("/common/browser/run/302/true")) && switched < 0)
            switched = i;
        if (requests.at(i).path.endsWith(QStringLiteral("/common/send")))
            send = i;
    }
    EXPECT_GE(switched, 0);
    EXPECT_GT(send, switched) << "switched on first, sent even though the switch failed";

    // A device that names no account (not a number, or 0) sends nothing and tells nothing; the
    // text stays.
    for (const char *account : {"not a number", "0"}) {
        SCOPED_TRACE(account);
        putDevice(true, QString::fromLatin1(account));
        // A new pane for each account; the check for exactly one "Hello again" would fail if the
        // second took over the text left by the first.
        auto pane = openPane();
        typeAndEnter(pane->composer(), QStringLiteral("Hello again"));
        MvTest::spin(50ms);
        EXPECT_FALSE(toasts.texts.contains(S::deviceNotFound()));
        // Still the one frame from the first half of the test.
        EXPECT_EQ(sentFrames().size(), 1);
        EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("Hello again"));
    }
}

// Unlike a typed text, a caption is not trimmed, and it is part of the picture's id.
TEST_F(WaPaneTest, APictureGoesOutThroughItsDialogWithTheCaptionAsTyped)
{
    signIn();
    const QString image = makeImage();
    QString picked = image;
    // The picker refers to the local variable, so changing it later changes the answer; an empty
    // path stands for a cancelled choice.
    InboxComposer::setFilePicker([&] { return picked; });
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    // The dialog's caption starts empty, whatever the field holds.
    QTest::keyClicks(composer->field(), QStringLiteral("typed first"));
    QTest::mouseClick(composer->pictureButton(), Qt::LeftButton);
    ASSERT_NE(composer->imageDialog(), nullptr);
    EXPECT_TRUE(composer->imageDialog()->captionField()->text().isEmpty());
    QTest::keyClicks(composer->imageDialog()->captionField(), QStringLiteral(" on the shelf "));
    QTest::mouseClick(composer->imageDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); }))
        << "a picture sent empties the field";
    auto sent = WsMessageExt::parse(sentFrames().first());
    ASSERT_TRUE(sent && sent->image);
    EXPECT_EQ(sent->mtype, 1);
    EXPECT_EQ(sent->image->caption, std::optional<QString>(QStringLiteral(" on the shelf ")));
    // The digest is taken over the picture's address followed directly by the caption, with its
    // outer spaces.
    EXPECT_EQ(sent->id, md5(sent->image->image.url + QStringLiteral(" on the shelf ")));
    // The chat shows the picture from its local copy.
    EXPECT_FALSE(Settings::autoFile(QStringLiteral("static"), sent->image->image.url).get().isEmpty());

    // The same picture without a caption: the digest of the key alone.
    ASSERT_TRUE(waitUntil([&] { return !InboxSend::busy(ChatKey::parse(Chat)); }));
    QTest::mouseClick(composer->pictureButton(), Qt::LeftButton);
    ASSERT_NE(composer->imageDialog(), nullptr);
    QTest::mouseClick(composer->imageDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    sent = WsMessageExt::parse(sentFrames().last());
    ASSERT_TRUE(sent && sent->image);
    EXPECT_EQ(sent->id, md5(sent->image->image.url));

    // A cancelled picker opens nothing.
    ASSERT_TRUE(waitUntil([&] { return composer->imageDialog() == nullptr; }));
    picked.clear();
    QTest::mouseClick(composer->pictureButton(), Qt::LeftButton);
    MvTest::spin(20ms);
    EXPECT_EQ(composer->imageDialog(), nullptr);
}

// First the rule on its own, then one file sent through the dialog, to see that the kind reaches
// the message.
TEST_F(WaPaneTest, TheFileEndingDecidesVoiceVideoOrDocument)
{
    struct Kind
    {
        const char *path;
        InboxOutgoing::Kind kind;
    };
    // The endings are compared with their case: clip.mov is a video, clip.MOV a document.
    const Kind kinds[] = {
        {"clip.mov", InboxOutgoing::Kind::Video},    {"clip.mp4", InboxOutgoing::Kind::Video},
        {"clip.MOV", InboxOutgoing::Kind::Document}, {"song.mp3", InboxOutgoing::Kind::Voice},
        {"note.opus", InboxOutgoing::Kind::Voice},   {"song.MP3", InboxOutgoing::Kind::Document},
        {"list.pdf", InboxOutgoing::Kind::Document},
    };
    for (const Kind &k : kinds)
        EXPECT_EQ(WaInboxAdapter::fileKind(QString::fromLatin1(k.path)), k.kind) << k.path;

    // A video whose ending is written in capitals goes as a document; its caption does not go out.
    signIn();
    // The bytes are no film, which does not matter: the kind comes from the file's name alone.
    const QString clip = makeFile(QStringLiteral("clip.MOV"), "not really a film");
    InboxComposer::setFilePicker([clip] { return clip; });
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    composer->field()->setPlainText(QStringLiteral("typed before"));
    QTest::mouseClick(composer->fileButton(), Qt::LeftButton);
    ASSERT_NE(qobject_cast<FileSend *>(composer->fileDialog()), nullptr);
    // The dialog shows the whole path, while the message below carries just the file's name.
    EXPECT_EQ(composer->fileDialog()->preview()->text(), clip);
    QTest::keyClicks(composer->fileDialog()->captionField(), QStringLiteral("look"));
    QTest::mouseClick(composer->fileDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto document = WsMessageExt::parse(sentFrames().last());
    ASSERT_TRUE(document && document->document);
    EXPECT_EQ(document->mtype, 5);
    // The caption is there but empty, which is not the same as an unset optional; the typed "look"
    // has been left out.
    EXPECT_EQ(document->document->caption, std::optional<QString>(QString()));
    EXPECT_EQ(document->document->fileName, std::optional<QString>(QStringLiteral("clip.MOV")));
    // For a document the digest covers the address alone.
    EXPECT_EQ(document->id, md5(document->document->document.url));
    EXPECT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); }))
        << "a file sent empties the field";
}

// A failed upload must not touch the typed text, and it must end the send, or the chat would go on
// refusing new ones.
TEST_F(WaPaneTest, AFailedUploadKeepsTheTextAndLeavesNoSendOnItsWay)
{
    signIn();
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    composer->field()->setFocus();
    QTest::keyClicks(composer->field(), QStringLiteral("Typed meanwhile"));
    // This test makes no such file, so the upload has nothing to read. Running the send to its end
    // makes the checks below safe from being too early.
    run(composer->sendFile(documents.path() + QStringLiteral("/missing.pdf"), InboxOutgoing::Kind::Document));
    EXPECT_FALSE(toasts.texts.isEmpty());
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Typed meanwhile"));
    EXPECT_FALSE(InboxSend::busy(ChatKey::parse(Chat)));
    EXPECT_EQ(composer->sendButton()->text(), S::send());
}

// The tools follow the translation switch, the width and the interface language; a translated
// text keeps the original for its bubble, and a failed translation says why and goes as written.
TEST_F(WaPaneTest, ToolsFollowTheSwitchAndTheTranslatedSendKeepsTheOriginal)
{
    signIn();
    // The labels are compared with English words further down, so the language is set here and not
    // taken from the system.
    S::load(S::localeForLang(QStringLiteral("en")));
    Settings::chatMeSendLang(Chat).set(QStringLiteral("fra"));
    // Starts from off, so that the one click below is known to turn the switch on.
    WsChat::trSend.set(false);
    auto pane = openPane();
    InboxComposer *composer = pane->composer();
    ASSERT_TRUE(waitUntil([&] { return composer->toolRow()->isVisible(); }));
    EXPECT_EQ(composer->height(), 150);
    EXPECT_FALSE(composer->languageBox()->isVisible()) << "no language to choose without translation";
    composer->translateSwitch()->click();
    EXPECT_TRUE(WsChat::trSend.get());
    EXPECT_TRUE(composer->languageBox()->isVisible());
    EXPECT_LE(composer->languageBox()->width(), 110);
    EXPECT_EQ(composer->languageBox()->currentText(), QStringLiteral("French (fra)"));
    // The same widgets take the new language at once: no new pane is opened and nothing is
    // awaited.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(composer->languageBox()->currentText(), QStringLiteral("法语 (fra)"));
    EXPECT_EQ(composer->sendButton()->text(), QStringLiteral("发送"));
    EXPECT_EQ(composer->pictureButton()->toolTip(), QStringLiteral("选择图片"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(composer->sendButton()->text(), QStringLiteral("Send"));
    EXPECT_EQ(composer->translateSwitch()->toolTip(), QStringLiteral("Automatically translate sent messages"));

    typeAndEnter(composer, QStringLiteral("Thanks"));
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    // The test server marks a translation with the language code in front, so the frame shows
    // which language was asked for.
    EXPECT_EQ(WsMessageExt::parse(sentFrames().first())->conversation->text, QStringLiteral("[fra] Thanks"));
    // The original is stored under the translated text, so it can be found from the text of the
    // sent message.
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[fra] Thanks"))).toString(),
              QStringLiteral("Thanks"));
    // The next text would otherwise be added to this one.
    ASSERT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); }));

    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("no quota")));
    typeAndEnter(composer, QStringLiteral("Bye"));
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    EXPECT_EQ(WsMessageExt::parse(sentFrames().last())->conversation->text, QStringLiteral("Bye"));
    // This toast is looked for in the fixture's screens, not in the log that toasted() reads.
    EXPECT_TRUE(waitUntil([&] { return screens.toasts.contains(QStringLiteral("no quota")); }));
    ASSERT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); })) << "taken: the field empties";

    // Another send language, stored for the chat.
    const int german = composer->languageBox()->findData(QStringLiteral("de"));
    // findData gives -1 for an unknown language, which the next line would take as no choice.
    ASSERT_GE(german, 0);
    composer->languageBox()->setCurrentIndex(german);
    // Setting the index in code does not send activated, the signal Qt keeps for a choice by the
    // user, so the test sends it itself.
    Q_EMIT composer->languageBox()->activated(german);
    EXPECT_EQ(Settings::chatMeSendLang(Chat).get(), QStringLiteral("de"));

    // A narrow chat leaves the row empty; the field still takes text.
    pane->resize(360, 700);
    ASSERT_TRUE(waitUntil([&] { return !composer->sendButton()->isVisible(); }));
    QTest::keyClicks(composer->field(), QStringLiteral("short"));
    // The shared text follows the field even while the tools are hidden.
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("short"));
    pane->resize(800, 700);
    EXPECT_TRUE(waitUntil([&] { return composer->sendButton()->isVisible(); }));
}

// A reply takes its quote from the message in the row: the button shows the bar, and the send
// carries the quote and hides it again.
TEST_F(WaPaneTest, TheQuoteBarFollowsTheReplyButtonAndTheQuoteGoesOut)
{
    signIn();
    WsMessage asked = stored(0, true, 1767261600, QStringLiteral("Q1"));
    asked.conversation = WsMessageConversation{QStringLiteral("Price?")};
    // The sender's name kept in the message is the one the quote bar shows before the text.
    asked.particle = WsMessageParticle{QStringLiteral("Tom"), 15555550189};
    WsChat::store(Chat, asked);
    const QString key = WsMessageExt::getStoreKey(asked);
    auto pane = openPane();
    auto *quote = pane->findChild<QuoteBar *>();
    ASSERT_NE(quote, nullptr);
    EXPECT_FALSE(quote->isVisible());
    // The row's widget is made after the model has the row, and the reply button is part of it.
    ASSERT_TRUE(waitUntil([&] { return pane->transcript()->rowWidget(key) != nullptr; }));
    auto *row = qobject_cast<MessageRow *>(pane->transcript()->rowWidget(key));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->replyButton(), nullptr);
    QTest::mouseClick(row->replyButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return quote->isVisible(); }));
    EXPECT_EQ(quote->text()->text(), QStringLiteral("Tom : Price?"));

    typeAndEnter(pane->composer(), QStringLiteral("Ten euros"));
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto sent = WsMessageExt::parse(sentFrames().first());
    // The quote carries the id of the quoted message, its chat and a copy of its content, not just
    // a reference.
    EXPECT_EQ(sent->quoteMessageId, std::optional<QString>(QStringLiteral("Q1")));
    EXPECT_EQ(sent->quoteChatId, std::optional<QString>(Partner));
    EXPECT_EQ(sent->quoteMessage->conversation->text, QStringLiteral("Price?"));
    EXPECT_TRUE(waitUntil([&] { return !quote->isVisible(); }));
}

// A message pushed on the channel joins the open chat; a burst joins the rows already there
// (inserted, not read again), following it does not answer the waiting chat, and a rewritten list
// is taken whole.
TEST_F(WaPaneTest, PushedMessagesAndABurstJoinTheOpenChat)
{
    signIn();
    auto pane = openPane();
    // The socket is one for the whole process and may still be open from an earlier test.
    if (Socket::instance().state() != Socket::State::Open)
        run(Socket::instance().connect());
    // A push made before a client is connected would reach nobody, and the wait for the rows would
    // fail.
    ASSERT_TRUE(waitUntil([&] { return server->state().channels->clients() > 0; }));
    const QJsonObject incoming{{QStringLiteral("id"), QStringLiteral("P1")},
                               {QStringLiteral("hid"), Host},
                               {QStringLiteral("cid"), Partner},
                               {QStringLiteral("inout"), true},
                               {QStringLiteral("mtype"), 0},
                               {QStringLiteral("time"), 1767261600},
                               {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("Still open?")}}}};
    server->state().channels->push(300, QString::fromUtf8(QJsonDocument(incoming).toJson(QJsonDocument::Compact)));
    TranscriptModel *rows = pane->transcript()->transcript();
    // The pushed message and its day.
    ASSERT_TRUE(waitUntil([&] { return rows->rowCount() == 2; }));
    EXPECT_EQ(WaitingQueue::entries().value(0), Chat);

    int resets = 0;
    // Connected after the first rows are in, so a reset counted here can only come from the burst
    // or later.
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    for (int i = 0; i < 150; ++i)
        putText(QStringLiteral("new%1").arg(i), QStringLiteral("new %1").arg(i), 1767265200 + i);
    const auto stored = [] { return Settings::box().get(Topic::conversation(Chat)).toStringList().size(); };
    // 152 entries are the day, the pushed message and the 150 of the burst; more are allowed, in
    // case a second day entry is added. The rows have to match the stored list and not a fixed
    // number.
    ASSERT_TRUE(waitUntil([&] { return stored() >= 152 && rows->rowCount() == stored(); }));
    EXPECT_EQ(resets, 0) << "the burst is inserted";
    MvTest::spin(100ms);
    EXPECT_EQ(WaitingQueue::entries().value(0), Chat) << "following the new rows is not reading them";
    QScrollBar *bar = pane->transcript()->verticalScrollBar();
    // Without a range to scroll in, moving the bar below would change nothing.
    ASSERT_GT(bar->maximum(), 0);
    // Scrolling by hand counts as reading, unlike following new rows, and takes the chat out of
    // the waiting queue.
    bar->setValue(bar->maximum() / 2);
    EXPECT_TRUE(waitUntil([&] { return !WaitingQueue::entries().contains(Chat); }));

    // The new list is much shorter than the rows on show, so it cannot be reached by inserting.
    const QStringList shorter = Settings::box().get(Topic::conversation(Chat)).toStringList().mid(0, 40);
    Settings::box().put(Topic::conversation(Chat), shorter);
    EXPECT_TRUE(waitUntil([&] { return rows->rowCount() == 40; }));
}

// The composed text is WhatsApp's shared `input`: another chat's composer starts empty, an emoji
// picked joins the field's text, and focusing or clicking into the field closes the picker.
TEST_F(WaPaneTest, ANewChatStartsEmptyAndAnEmojiJoinsTheText)
{
    {
        // The block ends the first pane with its text unsent, before the second one is opened for
        // another chat.
        auto pane = openPane();
        pane->composer()->field()->setFocus();
        QTest::keyClicks(pane->composer()->field(), QStringLiteral("Unsent"));
        EXPECT_EQ(WsChat::input.get(), QStringLiteral("Unsent"));
    }
    auto pane = openPane(OtherChat);
    InboxComposer *composer = pane->composer();
    EXPECT_TRUE(composer->field()->toPlainText().isEmpty());
    composer->field()->setFocus();
    QTest::keyClicks(composer->field(), QStringLiteral("Hi "));
    // Closed first, so that the open state checked below is the work of the click.
    WsChat::emojiOpen.set(false);
    QTest::mouseClick(composer->emojiButton(), Qt::LeftButton);
    ASSERT_TRUE(WsChat::emojiOpen.get());
    ASSERT_TRUE(waitUntil([&] { return pane->emojiPanel() && pane->emojiPanel()->isVisible(); }));
    // value(0) gives null when the panel has no buttons, and the next line then ends the test
    // before the click.
    EmojiButton *first = pane->emojiPanel()->buttons().value(0);
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Hi ") + first->text());
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Hi ") + first->text());
    // The field already has the focus and setting it again would bring no focus event, so it is
    // taken away first.
    composer->field()->clearFocus();
    composer->field()->setFocus();
    EXPECT_TRUE(waitUntil([&] { return !WsChat::emojiOpen.get() && !pane->emojiPanel()->isVisible(); }));

    // A click into the field closes the panel also when the field kept the focus all along.
    WsChat::emojiOpen.set(true);
    ASSERT_TRUE(waitUntil([&] { return pane->emojiPanel() && pane->emojiPanel()->isVisible(); }));
    ASSERT_TRUE(composer->field()->hasFocus());
    // A text edit gets its mouse events through its viewport, so the click goes there and not to
    // the field itself.
    QTest::mouseClick(composer->field()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(waitUntil([&] { return !WsChat::emojiOpen.get() && !pane->emojiPanel()->isVisible(); }));
}

} // namespace WaPaneTests
