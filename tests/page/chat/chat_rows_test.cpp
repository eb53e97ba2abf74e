// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "chat_demo.h"
#include "generated/l10n.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/chat_texts.h"
#include "kit/chat/media_views.h"
#include "kit/chat/ws_avatar.h"
#include "kit/dialogs/confirm_dialog.h"
#include "language_switch.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/map_tiles.h"
#include "page/chat/message_card.h"
#include "page/chat/message_row.h"
#include "page/chat/msg_text.h"
#include "page/chat/quote_bar.h"
#include "toast_log.h"
#include "util/net/media_address.h"
#include "util/net/uploader.h"
#include "util/tables/sys_languages.h"
#include "websocket/socket.h"
#include "websocket/translation_requests.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace ApiTest;

using ChatDemo::Chat;
using ChatDemo::Host;
using ChatDemo::Partner;

class ChatRowsTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        Uploader::setInstance(nullptr);
        BrowserModel device = ChatDemo::device();
        device.taskRun = true;
        ChatDemo::putDevice(device);
        Settings::browserIds.set({302});
        ChatDemo::putContact(Chat, QStringLiteral("Tom"), 15555550189);
    }

    static WsMessage stored(qint64 mtype, bool inout, qint64 time, const QString &id)
    {
        return ChatDemo::message(mtype, inout, time, id);
    }

    QString put(const WsMessage &m)
    {
        WsChat::store(Chat, m);
        return WsMessageExt::getStoreKey(m);
    }

    QStringList sentFrames() const { return ChatDemo::sentFrames(*server); }

    QString makeFile(const QString &name, const QByteArray &bytes) const
    {
        return ChatDemo::makeFile(documents.path(), name, bytes);
    }
};

TEST(ChatDays, EntriesAreSortedNewestFirstWithOneDayEntryAfterEachDay)
{
    const QTimeZone utc = QTimeZone::utc();
    // 2026-01-01 10:00, 2026-01-01 11:00, 2026-01-02 09:00 (UTC)
    const QString a = QStringLiteral("a:1767261600"), b = QStringLiteral("b:1767265200"),
                  c = QStringLiteral("c:1767344400");
    EXPECT_EQ(WsChat::withDays({a, QStringLiteral("Date:old"), c, b, a}, utc),
              (QStringList{c, QStringLiteral("Date:2026-01-02"), b, a, QStringLiteral("Date:2026-01-01")}));
    EXPECT_EQ(WsChat::withDays({}, utc), QStringList());
}

TEST(ChatSendingFlag, StaleAfterAMinute)
{
    const qint64 start = 1'000'000'000'000'000;
    struct Case
    {
        QString flag;
        qint64 now;
        bool sending;
    };
    const Case cases[] = {
        {QStringLiteral("yes|%1").arg(start), start + 59'000'000, true},
        {QStringLiteral("yes|%1").arg(start), start + 61'000'000, false},
        {QStringLiteral("no|0"), start, false},
        {QStringLiteral("garbage"), start, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag.toStdString());
        EXPECT_EQ(WsChat::isSending(c.flag, c.now), c.sending);
    }
}

// What a bubble's content is made of, counted by kind of element.
struct Drawn
{
    int texts = 0; // text elements that show something
    int images = 0;
    int files = 0;
    int voices = 0;
    int maps = 0;
    int avatars = 0;
    bool operator==(const Drawn &) const = default;
};

Drawn drawnIn(const QWidget &card)
{
    Drawn d;
    for (const MsgText *t : card.findChildren<MsgText *>())
        d.texts += t->isVisibleTo(&card) ? 1 : 0;
    d.images = int(card.findChildren<ImageView *>().size());
    d.files = int(card.findChildren<FileView *>().size());
    d.voices = int(card.findChildren<AudioView *>().size());
    d.maps = int(card.findChildren<MapView *>().size());
    d.avatars = int(card.findChildren<WsAvatar *>().size());
    return d;
}

TEST_F(ChatRowsTest, BubblesOfEveryKindAndAnUnsupportedOne)
{
    const auto media = [](const char *url) { return WsMessageMedia{QString::fromLatin1(url), {}}; };
    const QString leaCard = QStringLiteral("BEGIN:VCARD\nFN:Lea\nTEL;waid=3361:+33 61\nEND:VCARD");
    const QString noPhone = QStringLiteral("BEGIN:VCARD\nFN:Nobody\nTEL;type=HOME:+33 1\nEND:VCARD");
    struct Case
    {
        const char *name;
        std::function<void(WsMessage &)> fill;
        qint64 mtype;
        int drawnKind; // -1: the unsupported form
        Drawn drawn;
    };
    const Case cases[] = {
        {"text", [](WsMessage &m) { m.conversation = WsMessageConversation{QStringLiteral("Hello")}; }, 0, 0, {.texts = 1}},
        {"text without its part", [](WsMessage &) {}, 0, -1, {}},
        {"image with caption", [&](WsMessage &m) { m.image = WsMessageImage{media("k1"), QStringLiteral("look")}; }, 1, 1,
         {.texts = 1, .images = 1}},
        {"image without caption", [&](WsMessage &m) { m.image = WsMessageImage{media("k1"), std::nullopt}; }, 1, 1,
         {.images = 1}},
        {"contact cards, one without a phone", [&](WsMessage &m) {
             m.contact = WsMessageContact{{QStringLiteral("Lea"), {{leaCard, QStringLiteral("Lea")},
                                                                   {noPhone, QStringLiteral("Nobody")}}}};
         }, 2, 2, {.avatars = 1}},
        {"location", [](WsMessage &m) { m.location = WsMessageLocation{{45.7, 4.8}}; }, 3, 3, {.maps = 1}},
        {"sticker", [&](WsMessage &m) { m.sticker = WsMessageSticker{media("k2")}; }, 4, 4, {.images = 1}},
        {"document with a null caption", [&](WsMessage &m) {
             m.document = WsMessageDocument{media("k3"), QStringLiteral("application/pdf"), QStringLiteral("a.pdf"),
                                            std::nullopt};
         }, 5, 5, {.files = 1}},
        {"document with a caption", [&](WsMessage &m) {
             m.document = WsMessageDocument{media("k3"), QStringLiteral("application/pdf"), QStringLiteral("a.pdf"),
                                            QStringLiteral("prices")};
         }, 5, 5, {.texts = 1, .files = 1}},
        {"voice", [&](WsMessage &m) { m.audio = WsMessageAudio{media("k4"), {}}; }, 6, 6, {.voices = 1}},
        {"video", [&](WsMessage &m) { m.video = WsMessageVideo{media("k5"), {}, QStringLiteral("clip"), {}}; }, 7, 7,
         {.texts = 1, .images = 1}},
        {"a kind outside 0 to 7", [](WsMessage &) {}, 42, -1, {}},
        {"an image kind without its part", [](WsMessage &) {}, 1, -1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WsMessage m = stored(c.mtype, true, 100, QString::fromLatin1(c.name).left(8));
        c.fill(m);
        MessageCard drawn(m, 302, false, Topic::chatLang(Chat));
        EXPECT_EQ(drawn.drawnKind(), c.drawnKind);
        EXPECT_EQ(drawnIn(drawn), c.drawn);
        if (c.drawnKind >= 0)
            continue;
        const auto *label = drawn.findChild<QLabel *>(QStringLiteral("Unsupported"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(S::b95(QString())));
        // The JSON wraps where it must.
        EXPECT_TRUE(QString(label->text()).remove(QLatin1Char('\n')).contains(QStringLiteral("\"mtype\":%1").arg(m.mtype)));
    }
    // Media at the message width: a sticker as wide as an image.
    WsMessage sticker = stored(4, true, 100, QStringLiteral("st"));
    sticker.sticker = WsMessageSticker{media("k2")};
    MessageCard stickerCard(sticker, 302, false, Topic::chatLang(Chat));
    EXPECT_EQ(stickerCard.findChild<ImageView *>()->pictureWidth(), 180);
    // The contact card: the number's avatar, the name, "+" and the number.
    WsMessage card = stored(2, true, 100, QStringLiteral("cc"));
    card.contact = WsMessageContact{{QStringLiteral("Lea"), {{leaCard, QStringLiteral("Lea")}}}};
    MessageCard contactCard(card, 302, false, Topic::chatLang(Chat));
    EXPECT_EQ(contactCard.findChild<WsAvatar *>()->address(), Tools::wsNumberAvatarUrl(QStringLiteral("3361")));
    QStringList texts;
    for (const QLabel *l : contactCard.findChildren<QLabel *>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Lea")));
    EXPECT_TRUE(texts.contains(QStringLiteral("+3361")));
    // A card's name and number are the sender's text: shown as written, markup and all.
    const QString markup = QStringLiteral("BEGIN:VCARD\nFN:<i>Max</i>\nTEL;waid=<b>44</b>:+44\nEND:VCARD");
    card.contact = WsMessageContact{{QStringLiteral("Max"), {{markup, QStringLiteral("Max")}}}};
    MessageCard markupCard(card, 302, false, Topic::chatLang(Chat));
    const QList<QLabel *> markupLabels = markupCard.findChildren<QLabel *>();
    ASSERT_FALSE(markupLabels.isEmpty());
    for (const QLabel *l : markupLabels)
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->text().toStdString();

    // The unsupported form keeps to ten lines in its box, the last cut with an ellipsis.
    WsMessage longOdd = stored(42, true, 100, QString(QStringLiteral("x\n")).repeated(30));
    longOdd.conversation = WsMessageConversation{QString(QStringLiteral("word ")).repeated(400)};
    MessageCard longCard(longOdd, 302, false, Topic::chatLang(Chat));
    const QLabel *cut = longCard.findChild<QLabel *>(QStringLiteral("Unsupported"));
    ASSERT_NE(cut, nullptr);
    const QStringList lines = cut->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("…")));
    for (const QString &line : lines)
        EXPECT_LE(cut->fontMetrics().horizontalAdvance(line), 350) << line.toStdString();
    EXPECT_LE(cut->maximumWidth(), 350);
    EXPECT_LE(cut->maximumHeight(), 300);
}

TEST_F(ChatRowsTest, RunsNipsAndAGoneMessage)
{
    WsMessage first = stored(0, true, 1767261600, QStringLiteral("1"));
    first.conversation = WsMessageConversation{QStringLiteral("one")};
    WsMessage second = stored(0, true, 1767261660, QStringLiteral("2"));
    second.conversation = WsMessageConversation{QStringLiteral("two")};
    const QString k1 = put(first), k2 = put(second);
    EXPECT_FALSE(MessageRow(k2, k1, Topic::chatLang(Chat), false, 302, 1).hasNip());
    EXPECT_TRUE(MessageRow(k1, QString(), Topic::chatLang(Chat), false, 302, 1).hasNip());
    // In a group every message naming its sender starts a run.
    EXPECT_FALSE(MessageRow::continuesRun(
        [&] {
            WsMessage m = second;
            m.particle = WsMessageParticle{QStringLiteral("Ana"), 1};
            return m;
        }(),
        first));
    // A key whose message is gone draws an empty row.
    MessageRow gone(QStringLiteral("missing:0"), QString(), Topic::chatLang(Chat), false, 302, 1);
    EXPECT_TRUE(gone.findChildren<QLabel *>().isEmpty());
}

// A quote shows the quoted message's summary as it is: the sender's name (empty for a message of
// a person's chat), " : ", then the text or the marked caption; the quote bar over the composer
// shows the same.
TEST_F(ChatRowsTest, AQuoteShowsTheQuotedMessagesSummary)
{
    struct Case
    {
        const char *name;
        std::optional<WsMessageParticle> sender;
        bool picture;
        const char *shown;
    };
    const Case cases[] = {
        {"a group member's text", WsMessageParticle{QStringLiteral("Tom"), 15555550189}, false, "Tom : Price?"},
        {"a person's text", std::nullopt, false, " : Price?"},
        {"a person's picture with a caption", std::nullopt, true, " : [IMAGE]x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WsMessage quoted = stored(c.picture ? 1 : 0, true, 1767261600, QStringLiteral("Q1"));
        if (c.picture)
            quoted.image = WsMessageImage{WsMessageMedia{QStringLiteral("k"), std::nullopt}, QStringLiteral("x")};
        else
            quoted.conversation = WsMessageConversation{QStringLiteral("Price?")};
        quoted.particle = c.sender;
        WsMessage answer = stored(0, false, 1767261660, QStringLiteral("A1"));
        answer.conversation = WsMessageConversation{QStringLiteral("Ten euros")};
        answer.quoteMessage = WsMessageExt::quoteOf(quoted);

        MessageRow row(put(answer), QString(), Topic::chatLang(Chat), false, 302, 1);
        const auto *preview = row.findChild<QLabel *>(QStringLiteral("ChatQuote"));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->text().toStdString(), c.shown);

        WsChat::quoteMessage.set(WsMessageExt::toJsonText(quoted));
        QuoteBar bar;
        EXPECT_EQ(bar.text()->text().toStdString(), c.shown);
    }
    WsChat::quoteMessage.set(QString());
}

// Rows of a group: who starts a run, whose name shows in which colour, who gets a reply button.
TEST_F(ChatRowsTest, GroupRowsNameTheirSendersAndOnlyABrowserDeviceReplies)
{
    const QString group = QStringLiteral("302:g_120363001");
    const auto text = [&](const char *id, bool inout, std::optional<WsMessageParticle> sender) {
        WsMessage m = stored(0, inout, 1767261600, QString::fromLatin1(id));
        m.conversation = WsMessageConversation{QStringLiteral("hi")};
        m.particle = sender;
        WsChat::store(group, m);
        return WsMessageExt::getStoreKey(m);
    };
    const WsMessageParticle ana{QStringLiteral("Ana"), 336};
    const QString a1 = text("a1", true, ana), a2 = text("a2", true, ana), nobody = text("n1", true, std::nullopt),
                  after = text("n2", true, std::nullopt), mine = text("o1", false, std::nullopt);
    struct Case
    {
        const char *name;
        QString entry, older;
        qint64 deviceKind;
        bool nip;
        std::optional<QString> sender; // the name line, when shown
        bool reply;
    };
    const Case cases[] = {
        {"the same participant twice: a name and a nip each", a2, a1, 1, true, QStringLiteral("Ana"), true},
        {"no sender part, starting a run: an empty name line", nobody, a2, 1, true, QString(), true},
        {"no sender part after one without: the run goes on", after, nobody, 1, false, std::nullopt, true},
        {"a phone's chat: no reply button", after, nobody, 0, false, std::nullopt, false},
        {"sent: no name and no reply button", mine, after, 1, true, std::nullopt, false},
        {"the older message is missing: a new run", after, QStringLiteral("gone:0"), 1, true, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageRow row(c.entry, c.older, Topic::chatLang(group), true, 302, c.deviceKind);
        EXPECT_EQ(row.hasNip(), c.nip);
        EXPECT_EQ(row.senderLabel() ? std::optional<QString>(row.senderLabel()->text()) : std::nullopt, c.sender);
        EXPECT_EQ(row.replyButton() != nullptr, c.reply);
    }
    // Each participant keeps one colour, kept as "r|g|b".
    MessageRow first(a2, a1, Topic::chatLang(group), true, 302, 1);
    MessageRow second(a1, QString(), Topic::chatLang(group), true, 302, 1);
    const QColor colour = first.senderLabel()->palette().color(QPalette::WindowText);
    EXPECT_EQ(second.senderLabel()->palette().color(QPalette::WindowText), colour);
    EXPECT_EQ(Settings::box().get(Topic::colorByName(QStringLiteral("Ana"))).toString(),
              QStringLiteral("%1|%2|%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    Settings::box().put(Topic::colorByName(QStringLiteral("Bo")), QStringLiteral("10|20|30"));
    EXPECT_EQ(ChatPalette::colorByMsg(QStringLiteral("Bo")), QColor(10, 20, 30));
    // A message without a time shows the empty time.
    WsMessage timeless = stored(0, true, 0, QStringLiteral("t0"));
    timeless.time.reset();
    timeless.conversation = WsMessageConversation{QStringLiteral("when?")};
    EXPECT_EQ(MessageRow(put(timeless), QString(), Topic::chatLang(Chat), false, 302, 1).timeLabel()->text(),
              QStringLiteral("--"));
}

TEST_F(ChatRowsTest, DayRowsSayTodayYesterdayOrTheDate)
{
    const QDate today = QDate::currentDate();
    struct Case
    {
        QString day;
        QString shown;
    };
    const Case cases[] = {
        {today.toString(Qt::ISODate), S::today()},
        {today.addDays(-1).toString(Qt::ISODate), S::yesterday()},
        {QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        MessageRow row(QStringLiteral("Date:") + c.day, QString(), Topic::chatLang(Chat), false, 302, 1);
        ASSERT_NE(row.timeLabel(), nullptr);
        EXPECT_EQ(row.timeLabel()->text(), c.shown);
        EXPECT_EQ(row.replyButton(), nullptr);
    }
}

// An open chat's own words follow a language switch: its day rows, the reply button's tip and the
// note under a text too long to translate; the message itself stays as it came.
TEST_F(ChatRowsTest, RowsFollowALanguageSwitchWhileShown)
{
    const QDate today = QDate::currentDate();
    MessageRow todayRow(QStringLiteral("Date:") + today.toString(Qt::ISODate), QString(), Topic::chatLang(Chat), false,
                        302, 1);
    MessageRow yesterdayRow(QStringLiteral("Date:") + today.addDays(-1).toString(Qt::ISODate), QString(),
                            Topic::chatLang(Chat), false, 302, 1);
    WsMessage hello = stored(0, true, 1767261600, QStringLiteral("h1"));
    hello.conversation = WsMessageConversation{QStringLiteral("hello")};
    MessageRow received(put(hello), QString(), Topic::chatLang(Chat), false, 302, 1);
    ASSERT_NE(received.replyButton(), nullptr);
    const QString huge(TranslationRequests::MaxTextLength + 1, QLatin1Char('w'));
    MsgText tooLong(huge, false, Topic::chatLang(Chat), 300);
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(todayRow.timeLabel()->text(), S::today());
        EXPECT_EQ(yesterdayRow.timeLabel()->text(), S::yesterday());
        EXPECT_EQ(received.replyButton()->toolTip(), ChatTexts::reply());
        EXPECT_EQ(tooLong.secondLine(), S::trTooLong(TranslationRequests::MaxTextLength));
        const auto *card = received.findChild<MsgText *>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->findChild<QLabel *>()->text(), QStringLiteral("hello"));
    });
}

TEST_F(ChatRowsTest, TranslationShowsUnderAReceivedTextAndTheOriginalUnderASentOne)
{
    Settings::chatLang(Chat).set(QStringLiteral("zh"));
    MsgText received(QStringLiteral("Bonjour"), false, Topic::chatLang(Chat), 300);
    EXPECT_EQ(received.secondLine(), QString());
    Settings::box().put(Topic::msgTrId(QStringLiteral("Bonjour"), QStringLiteral("zh")), QStringLiteral("你好"));
    ASSERT_TRUE(waitUntil([&] { return received.secondLine() == QStringLiteral("你好"); }));

    // Without a language of its own the chat reads the translation into the system's language.
    const QString otherChat = QStringLiteral("302:15555550100");
    ASSERT_FALSE(Settings::box().contains(Topic::chatLang(otherChat)));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Hola"), SysLanguages::systemLanguage()), QStringLiteral("Hi!"));
    MsgText unset(QStringLiteral("Hola"), false, Topic::chatLang(otherChat), 300);
    EXPECT_EQ(unset.secondLine(), QStringLiteral("Hi!"));
    // The chat's language changes: the element reads that language's translation.
    Settings::box().put(Topic::msgTrId(QStringLiteral("Hola"), QStringLiteral("fr")), QStringLiteral("Salut !"));
    Settings::chatLang(otherChat).set(QStringLiteral("fr"));
    ASSERT_TRUE(waitUntil([&] { return unset.secondLine() == QStringLiteral("Salut !"); }));
    // A double click copies the text, not its translation.
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    unset.show();
    QTest::mouseDClick(&unset, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hola"));
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));
    qApp->removeEventFilter(&toasts);

    Settings::box().put(Topic::sendTrOrigin(QStringLiteral("Hello")), QStringLiteral("Hello"));
    MsgText same(QStringLiteral("Hello"), true, Topic::chatLang(Chat), 300);
    EXPECT_EQ(same.secondLine(), QString()); // equal to the text: not shown twice
    Settings::box().put(Topic::sendTrOrigin(QStringLiteral("Salut")), QStringLiteral("Hi"));
    MsgText sent(QStringLiteral("Salut"), true, Topic::chatLang(Chat), 300);
    EXPECT_EQ(sent.secondLine(), QStringLiteral("Hi"));
}

// A megabyte word wraps inside its bubble, and a received text too long to be translated says so
// under it; a double click still copies the whole text.
TEST_F(ChatRowsTest, AHugeWordStaysInItsBubble)
{
    const QString huge(1'000'000, QLatin1Char('w'));
    MsgText received(huge, false, Topic::chatLang(Chat), 300);
    received.show();
    for (const QLabel *label : received.findChildren<QLabel *>())
        EXPECT_LE(label->minimumSizeHint().width(), 300);
    EXPECT_LE(received.sizeHint().width(), 300);
    EXPECT_EQ(received.secondLine(), S::trTooLong(TranslationRequests::MaxTextLength));
    QTest::mouseDClick(&received, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), huge);
}

// A send that fails keeps the pending quote for the next try; only a message that went out plays
// the sent sound, and only then is the quote spent.
TEST_F(ChatRowsTest, AFailedSendKeepsTheQuoteAndASentOnePlaysTheSound)
{
    signIn();
    int sounds = 0;
    WsChat::setSentSound([&sounds] { ++sounds; });
    WsMessage asked = stored(0, true, 1767261600, QStringLiteral("Q1"));
    asked.conversation = WsMessageConversation{QStringLiteral("Price?")};
    put(asked);
    WsChat::quoteMessage.set(WsMessageExt::toJsonText(asked));
    const QString pending = WsChat::quoteMessage.get();

    server->setFault(QStringLiteral("POST /common/send"), Standin::Fault::envelope(500, QStringLiteral("device offline")));
    WsMessage reply = WsMessageExt::make(0, QString(), Host, Partner, false);
    reply.conversation = WsMessageConversation{QStringLiteral("Ten euros")};
    EXPECT_FALSE(run(WsChat::sendMessage(Chat, reply)).ok);
    EXPECT_EQ(WsChat::quoteMessage.get(), pending);
    EXPECT_EQ(sounds, 0);

    server->clearFaults();
    EXPECT_TRUE(run(WsChat::sendMessage(Chat, reply)).ok);
    ASSERT_FALSE(sentFrames().isEmpty());
    EXPECT_EQ(WsMessageExt::parse(sentFrames().last())->quoteMessageId, std::optional<QString>(QStringLiteral("Q1")));
    EXPECT_TRUE(WsChat::quoteMessage.get().isEmpty());
    EXPECT_EQ(sounds, 1);
    WsChat::setSentSound({});
}

} // namespace
