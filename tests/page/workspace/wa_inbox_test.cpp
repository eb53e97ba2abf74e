// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_demo.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/media_views.h"
#include "kit/chat/ws_avatar.h"
#include "kit/inbox/inbox_send.h"
#include "kit/inbox/transcript.h"
#include "kit/widgets/plain_tip.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/chat_header.h"
#include "page/chat/map_tiles.h"
#include "page/chat/message_row.h"
#include "page/chat/quote_bar.h"
#include "page/chat/wa_inbox.h"
#include "page/routes/navigation.h"
#include "toast_log.h"
#include "util/config/deployment.h"
#include "util/store/settings.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"
#include "workspace_fixture.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

using ChatDemo::Chat;
using ChatDemo::Host;
using ChatDemo::Partner;

class WaInboxTest : public WorkspaceTest::WorkspaceFixture
{
protected:
    void TearDown() override
    {
        InboxComposer::setFilePicker({});
        WorkspaceFixture::TearDown();
    }

    // Device 302 sending as its account, with Tom's contact stored.
    static void storeChat()
    {
        BrowserModel device = ChatDemo::device(deviceId);
        device.taskRun = true;
        ChatDemo::putDevice(device);
        ChatDemo::putContact(Chat, QStringLiteral("Tom"), 15555550189, deviceId);
    }

    static QString put(qint64 mtype, qint64 time, const QString &id, const std::function<void(WsMessage &)> &fill)
    {
        WsMessage m = ChatDemo::message(mtype, true, time, id);
        fill(m);
        WsChat::store(Chat, m);
        return WsMessageExt::getStoreKey(m);
    }

    QStringList sentFrames() { return ChatDemo::sentFrames(server); }

    QString makeFile(const QString &name, const QByteArray &bytes) const
    {
        return ChatDemo::makeFile(documents.path(), name, bytes);
    }

    // The WhatsApp pane the workspace shows, once it shows the chat.
    WaInboxPane *openPane()
    {
        WsChat::currentHostWsId.set(deviceId);
        WsChat::currentChat.set(Chat);
        Navigation::go(QStringLiteral("/workspace"));
        WaInboxPane *pane = nullptr;
        const bool shown = waitUntil([&] {
            for (WaInboxPane *p : view->findChildren<WaInboxPane *>())
                if (p->isVisibleTo(view.get()) && p->transcript())
                    pane = p;
            return pane != nullptr;
        });
        return shown ? pane : nullptr;
    }

    template<typename T>
    static int inRow(const TranscriptView *transcript, const QString &key)
    {
        const QWidget *row = transcript->rowWidget(key);
        return row ? int(row->findChildren<T *>().size()) : -1;
    }
};

// Through the start-up, the workspace's WhatsApp pane is the inbox template: each kind's row
// shows its own controls (player, map, file, contact card with its copy button) while in view,
// rows far out of view hold no widget, and WhatsApp's header and quote bar stand around it.
TEST_F(WaInboxTest, TheTemplateShowsEveryKindWithItsControls)
{
    signIn();
    storeChat();
    const auto media = [](const char *url) { return WsMessageMedia{QString::fromLatin1(url), {}}; };
    // Older texts first, enough to push the oldest out of view.
    QStringList texts;
    for (int i = 0; i < 60; ++i)
        texts << put(0, 1767261600 + i, QStringLiteral("t%1").arg(i), [i](WsMessage &m) {
            m.conversation = WsMessageConversation{QStringLiteral("line %1").arg(i)};
        });
    const QString voice = put(6, 1767262000, QStringLiteral("v1"), [&](WsMessage &m) { m.audio = WsMessageAudio{media("k4"), {}}; });
    const QString map = put(3, 1767262001, QStringLiteral("l1"), [](WsMessage &m) { m.location = WsMessageLocation{{45.7, 4.8}}; });
    const QString doc = put(5, 1767262002, QStringLiteral("d1"), [&](WsMessage &m) {
        m.document = WsMessageDocument{media("k3"), QStringLiteral("application/pdf"), QStringLiteral("a.pdf"), std::nullopt};
    });
    const QString card = put(2, 1767262003, QStringLiteral("c1"), [](WsMessage &m) {
        const QString vcard = QStringLiteral("BEGIN:VCARD\nFN:Lea\nTEL;waid=3361:+33 61\nEND:VCARD");
        m.contact = WsMessageContact{{QStringLiteral("Lea"), {{vcard, QStringLiteral("Lea")}}}};
    });

    WaInboxPane *pane = openPane();
    ASSERT_NE(pane, nullptr);
    TranscriptView *transcript = pane->transcript();
    ASSERT_TRUE(waitUntil([&] { return transcript->rowWidget(card) != nullptr; })) << "the newest row is in view";
    EXPECT_EQ(inRow<AudioView>(transcript, voice), 1);
    EXPECT_EQ(inRow<MapView>(transcript, map), 1);
    EXPECT_EQ(inRow<FileView>(transcript, doc), 1);
    EXPECT_EQ(inRow<WsAvatar>(transcript, card), 1);
    EXPECT_GE(inRow<QPushButton>(transcript, card), 2) << "the card's copy button and the reply button";
    EXPECT_EQ(transcript->rowWidget(texts.first()), nullptr) << "a row out of view holds no widget";
    EXPECT_LT(transcript->rowWidgetKeys().size(), transcript->transcript()->rowCount());
    EXPECT_NE(pane->header()->findChild<QLabel *>(), nullptr);
    EXPECT_NE(qobject_cast<ChatHeader *>(pane->header()), nullptr) << "WhatsApp's own header";

    // Scrolling to the top gives the oldest rows their widgets and takes the newest ones'.
    WaitingQueue::pushWattingChat(Chat);
    ASSERT_TRUE(WaitingQueue::entries().contains(Chat));
    transcript->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(waitUntil([&] { return transcript->rowWidget(texts.first()) != nullptr; }));
    EXPECT_EQ(transcript->rowWidget(card), nullptr);
    EXPECT_FALSE(WaitingQueue::entries().contains(Chat)) << "scrolling answers the waiting chat";

    // The reply button of a received message fills the quote bar over the composer.
    transcript->verticalScrollBar()->setValue(transcript->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitUntil([&] { return transcript->rowWidget(card) != nullptr; }));
    const auto *row = qobject_cast<MessageRow *>(transcript->rowWidget(card));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->replyButton(), nullptr);

    // A press on a row's own widget, or on a part of it, answers the waiting chat as a press
    // beside the rows does; so does the wheel turned over the transcript.
    WaitingQueue::pushWattingChat(Chat);
    QWidget *part = row->findChild<WsAvatar *>();
    ASSERT_NE(part, nullptr);
    QTest::mousePress(part, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(part, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(WaitingQueue::entries().contains(Chat)) << "a press on a row's picture";
    WaitingQueue::pushWattingChat(Chat);
    const QPointF at(transcript->viewport()->rect().center());
    QWheelEvent wheel(at, transcript->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(transcript->viewport(), &wheel);
    EXPECT_FALSE(WaitingQueue::entries().contains(Chat)) << "the wheel";
    QTest::mouseClick(row->replyButton(), Qt::LeftButton);
    auto *quote = pane->findChild<QuoteBar *>();
    ASSERT_NE(quote, nullptr);
    EXPECT_TRUE(waitUntil([&] { return quote->isVisibleTo(pane); }));
}

// A message of one unbroken word, however long, leaves the open chat drawn: the bubble shows its
// first 20,000 characters, and the row is measured by what the bubble shows, so the rows around it
// and the newest one after it are drawn where they belong.
TEST_F(WaInboxTest, OneVeryLongWordLeavesTheChatDrawn)
{
    signIn();
    storeChat();
    for (int i = 0; i < 5; ++i)
        put(0, 1767261600 + i, QStringLiteral("t%1").arg(i), [i](WsMessage &m) {
            m.conversation = WsMessageConversation{QStringLiteral("line %1").arg(i)};
        });
    WaInboxPane *pane = openPane();
    ASSERT_NE(pane, nullptr);
    TranscriptView *transcript = pane->transcript();
    qint64 time = 1767262000;
    for (const qsizetype length : {qsizetype(5'000), qsizetype(25'000), qsizetype(200'000), qsizetype(1'000'000)}) {
        SCOPED_TRACE(length);
        const QString word(length, QLatin1Char('w'));
        const QString longKey = put(0, ++time, QStringLiteral("long%1").arg(length),
                                    [&](WsMessage &m) { m.conversation = WsMessageConversation{word}; });
        const QString newest = put(0, ++time, QStringLiteral("after%1").arg(length), [](WsMessage &m) {
            m.conversation = WsMessageConversation{QStringLiteral("after it")};
        });
        transcript->verticalScrollBar()->setValue(transcript->verticalScrollBar()->maximum());
        const auto shownInView = [&](const QString &key) {
            const QWidget *row = transcript->rowWidget(key);
            return row && row->isVisible() && row->height() > 0
                   && row->geometry().intersects(transcript->viewport()->rect());
        };
        ASSERT_TRUE(waitUntil([&] { return shownInView(newest); })) << "the newest bubble is drawn in view";
        // The bubble above it, the long one, is drawn too: its end is in view.
        ASSERT_TRUE(waitUntil([&] { return shownInView(longKey); })) << "the long bubble is drawn";
        QWidget *row = transcript->rowWidget(longKey);
        EXPECT_LT(row->height(), 40'000) << "at most 20,000 characters are laid out";
        EXPECT_TRUE(waitUntil([&] {
            const QModelIndex at = transcript->transcript()->index(transcript->transcript()->rowCount() - 2, 0);
            return transcript->visualRect(at).height() == row->heightForWidth(transcript->viewport()->width());
        })) << "the row is as tall as its bubble";
        const QList<QLabel *> labels = row->findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel *label) {
            const QString shown = QString(label->text()).remove(QChar(0x200B));
            return shown.size() <= PlainText::MaxBubbleLength + 1 && shown.startsWith(QLatin1String("www"))
                   && shown.endsWith(length > PlainText::MaxBubbleLength ? QChar(0x2026) : QLatin1Char('w'));
        })) << "the bubble holds the start of the word";
    }
}

// The template's composer sends WhatsApp's kinds: a text on Enter, a voice message at once, a
// document after its dialog, each from the device's account to the chat.
TEST_F(WaInboxTest, TheTemplateComposerSendsTextVoiceAndDocuments)
{
    signIn();
    storeChat();
    useStandinStore();
    WaInboxPane *pane = openPane();
    ASSERT_NE(pane, nullptr);
    InboxComposer *composer = pane->composer();
    ASSERT_NE(composer, nullptr);
    ASSERT_NE(composer->fileButton(), nullptr) << "WhatsApp takes files";

    composer->field()->setFocus();
    QTest::keyClicks(composer->field(), QStringLiteral("  Hello Tom  "));
    QTest::keyClick(composer->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return composer->field()->toPlainText().isEmpty(); })) << "taken: the field empties";

    const QString voice = makeFile(QStringLiteral("note.opus"), "OggS demo voice");
    InboxComposer::setFilePicker([voice] { return voice; });
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    ASSERT_TRUE(composer->fileButton()->isVisible());
    QTest::mouseClick(composer->fileButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }))
        << "a voice message goes without a dialog " << toasts.texts.join(QLatin1Char('|')).toStdString();

    const QString pdf = makeFile(QStringLiteral("list.pdf"), "%PDF-1.4 demo");
    InboxComposer::setFilePicker([pdf] { return pdf; });
    ASSERT_TRUE(waitUntil([&] { return !InboxSend::busy(ChatKey::parse(Chat)); }));
    QTest::mouseClick(composer->fileButton(), Qt::LeftButton);
    ASSERT_NE(composer->fileDialog(), nullptr);
    EXPECT_EQ(sentFrames().size(), 2) << "a document waits for its dialog";
    QTest::mouseClick(composer->fileDialog()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 3; }));

    const auto text = WsMessageExt::parse(sentFrames().at(0));
    const auto audio = WsMessageExt::parse(sentFrames().at(1));
    const auto document = WsMessageExt::parse(sentFrames().at(2));
    ASSERT_TRUE(text && audio && document);
    EXPECT_EQ(text->mtype, 0);
    EXPECT_EQ(text->conversation->text, QStringLiteral("Hello Tom"));
    EXPECT_EQ(text->hid, Host);
    EXPECT_EQ(text->cid, Partner);
    EXPECT_EQ(audio->mtype, 6);
    EXPECT_EQ(document->mtype, 5);
    EXPECT_EQ(document->document->fileName, std::optional<QString>(QStringLiteral("list.pdf")));
    EXPECT_EQ(document->document->mimetype, QStringLiteral("application/pdf"));
    // The sent messages join the chat and show as its rows.
    ASSERT_TRUE(waitUntil([&] { return pane->transcript()->transcript()->rowCount() >= 3; }));
    EXPECT_EQ(WaInboxAdapter::fileKind(QStringLiteral("a.mov")), InboxOutgoing::Kind::Video);
    EXPECT_EQ(WaInboxAdapter::fileKind(QStringLiteral("a.MOV")), InboxOutgoing::Kind::Document);
}

} // namespace

namespace {

// WhatsApp's composed text is the shared `input` key: what is typed is there for the assistant,
// text written there elsewhere shows in the field, and a send empties both.
TEST_F(WaInboxTest, TheComposedTextIsTheSharedInputKey)
{
    signIn();
    storeChat();
    WsChat::input.set(QString());
    WaInboxPane *pane = openPane();
    ASSERT_NE(pane, nullptr);
    InboxComposer *composer = pane->composer();
    ASSERT_NE(composer, nullptr);
    composer->field()->setFocus();
    QTest::keyClicks(composer->field(), QStringLiteral("Unsent"));
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Unsent"));

    WsChat::input.set(QStringLiteral("Unsent, and more"));
    EXPECT_TRUE(waitUntil([&] { return composer->field()->toPlainText() == QStringLiteral("Unsent, and more"); }));

    QTest::keyClick(composer->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return WsChat::input.get().isEmpty() && composer->field()->toPlainText().isEmpty(); }));
}

} // namespace
