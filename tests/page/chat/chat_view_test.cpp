// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "toast_log.h"

#include "generated/l10n.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/chat_box.h"
#include "kit/chat/chat_palette.h"
#include "page/chat/chat_view.h"
#include "page/chat/input_area.h"
#include "page/chat/map_tiles.h"
#include "kit/chat/media_views.h"
#include "kit/dialogs/confirm_dialog.h"
#include "page/chat/message_card.h"
#include "page/chat/message_list.h"
#include "page/chat/message_row.h"
#include "page/chat/msg_text.h"
#include "kit/chat/ws_avatar.h"
#include "util/net/media_address.h"
#include "util/net/uploader.h"
#include "util/tables/sys_languages.h"
#include "websocket/socket.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace ApiTest;

const QString Chat = QStringLiteral("302:15555550189");
const QString Host = QStringLiteral("15555550177@s.whatsapp.net");
const QString Partner = QStringLiteral("15555550189@s.whatsapp.net");

class ChatViewTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        useStandinStore();
        Uploader::setInstance(nullptr);
        BrowserModel device;
        device.id = 302;
        device.uid = 1001;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        device.nick = QStringLiteral("Morvane Shop");
        device.taskRun = true;
        MvTest::store().browser->putRecord(QStringLiteral("302"), device);
        Settings::browserIds.set({302});
        ContactModel tom;
        tom.name = QStringLiteral("Tom");
        tom.number = 15555550189;
        tom.browserId = 302;
        MvTest::store().contact->putRecord(Chat, tom);
    }

    WsMessage stored(qint64 mtype, bool inout, qint64 time, const QString &id)
    {
        WsMessage m = WsMessageExt::make(mtype, id, Host, Partner, inout);
        m.time = time;
        return m;
    }

    QString put(const WsMessage &m)
    {
        WsChat::store(Chat, m);
        return WsMessageExt::getStoreKey(m);
    }

    QStringList sentFrames() const
    {
        QStringList out;
        for (const QJsonObject &row : server->state().tables.value(QStringLiteral("sent_messages")))
            out << row.value(QStringLiteral("data")).toString();
        return out;
    }

    QString makeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = documents.path() + QLatin1Char('/') + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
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

TEST_F(ChatViewTest, BubblesOfEveryKindAndAnUnsupportedOne)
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

TEST_F(ChatViewTest, RunsNipsSenderNamesAndDayRows)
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

    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    const QStringList entries = view.messages()->entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries.last().startsWith(QStringLiteral("Date:")));
    EXPECT_EQ(view.messages()->rows().size(), 3);
}

// Rows of a group: who starts a run, whose name shows in which colour, who gets a reply button.
TEST_F(ChatViewTest, GroupRowsNameTheirSendersAndOnlyABrowserDeviceReplies)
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

TEST_F(ChatViewTest, DayRowsSayTodayYesterdayOrTheDate)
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
    QStringList entries;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toStdString());
        MessageRow row(QStringLiteral("Date:") + c.day, QString(), Topic::chatLang(Chat), false, 302, 1);
        ASSERT_NE(row.timeLabel(), nullptr);
        EXPECT_EQ(row.timeLabel()->text(), c.shown);
        EXPECT_EQ(row.replyButton(), nullptr);
        entries << QStringLiteral("Date:") + c.day;
    }
    // A list of day entries only shows the day bubbles alone.
    Settings::box().put(Topic::conversation(Chat), entries);
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    ASSERT_EQ(view.messages()->rows().size(), 3);
    QStringList shown;
    for (MessageRow *row : view.messages()->rows())
        shown << row->timeLabel()->text();
    EXPECT_EQ(shown, (QStringList{S::today(), S::yesterday(), QStringLiteral("2026-01-01")}));

    // Without the chat's contact the list stays empty; the contact coming back brings the rows.
    MvTest::store().contact->remove(Chat);
    ChatView orphan(Chat);
    EXPECT_TRUE(orphan.messages()->rows().isEmpty());
    ContactModel tom;
    tom.number = 15555550189;
    tom.browserId = 302;
    MvTest::store().contact->putRecord(Chat, tom);
    EXPECT_TRUE(waitUntil([&] { return orphan.messages()->rows().size() == 3; }));
}

TEST_F(ChatViewTest, TranslationShowsUnderAReceivedTextAndTheOriginalUnderASentOne)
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

TEST_F(ChatViewTest, TypedTextIsSentStoredAndClearedAndEnterSendsToo)
{
    signIn();
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    QTest::keyClicks(view.input()->field(), QStringLiteral("  Hello Tom  "));
    QTest::mouseClick(view.input()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto sent = WsMessageExt::parse(sentFrames().first());
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->conversation->text, QStringLiteral("Hello Tom"));
    EXPECT_EQ(sent->id, WsMessageExt::genId(*sent));
    EXPECT_EQ(sent->hid, Host);
    EXPECT_EQ(sent->cid, Partner);
    EXPECT_EQ(sent->particle->name, QStringLiteral("Morvane Shop"));
    ASSERT_TRUE(waitUntil([&] { return view.input()->field()->toPlainText().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return view.messages()->rows().size() == 2; })); // the message and its day
    EXPECT_EQ(Settings::box().get(Topic::currentChatSending(Chat)).toString(), QStringLiteral("no|0"));

    QTest::keyClicks(view.input()->field(), QStringLiteral("again"));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    // The field clears once the back-end took the message; typing before that would add to it.
    ASSERT_TRUE(waitUntil([&] { return view.input()->field()->toPlainText().isEmpty(); }));
    // Blank text sends nothing.
    QTest::keyClicks(view.input()->field(), QStringLiteral("   "));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(sentFrames().size(), 2);
}

TEST_F(ChatViewTest, AFailedSendKeepsTheText)
{
    signIn();
    server->setFault(QStringLiteral("POST /common/send"), Standin::Fault::envelope(500, QStringLiteral("device offline")));
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    QTest::keyClicks(view.input()->field(), QStringLiteral("Keep me"));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/common/send")); }));
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(view.input()->field()->toPlainText(), QStringLiteral("Keep me"));
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Keep me"));
    EXPECT_TRUE(Settings::box().get(Topic::conversation(Chat)).toStringList().isEmpty());
}

TEST_F(ChatViewTest, QuoteBarFollowsTheReplyButtonAndTheQuoteGoesOut)
{
    signIn();
    WsMessage asked = stored(0, true, 1767261600, QStringLiteral("Q1"));
    asked.conversation = WsMessageConversation{QStringLiteral("Price?")};
    asked.particle = WsMessageParticle{QStringLiteral("Tom"), 15555550189};
    put(asked);
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    EXPECT_FALSE(view.quoteBar()->isVisible());
    ASSERT_EQ(view.messages()->rows().size(), 2);
    QPushButton *reply = view.messages()->rows().first()->replyButton();
    ASSERT_NE(reply, nullptr);
    QTest::mouseClick(reply, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return view.quoteBar()->isVisible(); }));
    EXPECT_EQ(view.quoteText()->text(), QStringLiteral("Tom : Price?"));

    QTest::keyClicks(view.input()->field(), QStringLiteral("Ten euros"));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto sent = WsMessageExt::parse(sentFrames().first());
    EXPECT_EQ(sent->quoteMessageId, std::optional<QString>(QStringLiteral("Q1")));
    EXPECT_EQ(sent->quoteChatId, std::optional<QString>(Partner));
    EXPECT_EQ(sent->quoteMessage->conversation->text, QStringLiteral("Price?"));
    ASSERT_TRUE(waitUntil([&] { return !view.quoteBar()->isVisible(); }));
}

// A send that fails keeps the pending quote for the next try; only a message that went out plays
// the sent sound, and only then is the quote spent.
TEST_F(ChatViewTest, AFailedSendKeepsTheQuoteAndASentOnePlaysTheSound)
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

TEST_F(ChatViewTest, TranslatedSendKeepsTheOriginalForTheBubble)
{
    signIn();
    WsChat::trSend.set(true);
    Settings::chatMeSendLang(Chat).set(QStringLiteral("fra"));
    S::load(S::localeForLang(QStringLiteral("en")));
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    EXPECT_TRUE(view.input()->translateSwitch()->isChecked());
    // The language names follow the interface language.
    EXPECT_EQ(view.input()->languageBox()->currentText(), QStringLiteral("French (fra)"));
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(view.input()->languageBox()->currentText(), QStringLiteral("法语 (fra)"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(view.input()->languageBox()->currentText(), QStringLiteral("French (fra)"));
    QTest::keyClicks(view.input()->field(), QStringLiteral("Thanks"));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 1; }));
    const auto sent = WsMessageExt::parse(sentFrames().first());
    EXPECT_EQ(sent->conversation->text, QStringLiteral("[fra] Thanks"));
    EXPECT_EQ(Settings::box().get(Topic::sendTrOrigin(QStringLiteral("[fra] Thanks"))).toString(),
              QStringLiteral("Thanks"));
    // The field clears once the send has gone out; type the next text only then.
    ASSERT_TRUE(waitUntil([&] { return view.input()->field()->toPlainText().isEmpty(); }));

    // A failed translation says why and sends the text as written.
    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("no quota")));
    QTest::keyClicks(view.input()->field(), QStringLiteral("Bye"));
    QTest::keyClick(view.input()->field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 2; }));
    EXPECT_EQ(WsMessageExt::parse(sentFrames().last())->conversation->text, QStringLiteral("Bye"));
    EXPECT_TRUE(waitUntil([&] { return screens.toasts.contains(QStringLiteral("no quota")); }));
}

TEST_F(ChatViewTest, ImageDocumentAndVoiceGoUpAndOut)
{
    signIn();
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString image = documents.path() + QStringLiteral("/p.png");
    ASSERT_TRUE(picture.save(image));
    const QString pdf = makeFile(QStringLiteral("list.pdf"), "%PDF-1.4 demo");
    const QString voice = makeFile(QStringLiteral("note.opus"), "OggS demo voice");
    EXPECT_EQ(InputArea::fileKind(voice), QStringLiteral("voice"));
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("a.MOV")), QStringLiteral("document"));
    EXPECT_EQ(InputArea::fileKind(QStringLiteral("a.mov")), QStringLiteral("video"));

    run(view.input()->sendImgMessage(image, QStringLiteral("fresh")));
    run(view.input()->sendDocumentMessage(pdf));
    run(view.input()->sendVoiceMessage(voice));
    ASSERT_EQ(sentFrames().size(), 3);
    const auto img = WsMessageExt::parse(sentFrames().at(0));
    const auto doc = WsMessageExt::parse(sentFrames().at(1));
    const auto audio = WsMessageExt::parse(sentFrames().at(2));
    ASSERT_TRUE(img && doc && audio);
    EXPECT_EQ(img->mtype, 1);
    EXPECT_EQ(img->image->caption, std::optional<QString>(QStringLiteral("fresh")));
    EXPECT_EQ(img->id, QString::fromLatin1(QCryptographicHash::hash((img->image->image.url + QStringLiteral("fresh")).toUtf8(),
                                                                    QCryptographicHash::Md5)
                                               .toHex()));
    EXPECT_EQ(doc->mtype, 5);
    EXPECT_EQ(doc->document->fileName, std::optional<QString>(QStringLiteral("list.pdf")));
    EXPECT_EQ(doc->document->mimetype, QStringLiteral("application/pdf"));
    EXPECT_EQ(audio->mtype, 6);
    EXPECT_EQ(Settings::box().get(Topic::conversation(Chat)).toStringList().size(), 4); // three and a day
}

TEST_F(ChatViewTest, APushedMessageAppearsInTheOpenChat)
{
    signIn();
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    if (Socket::instance().state() != Socket::State::Open)
        run(Socket::instance().connect());
    ASSERT_TRUE(waitUntil([&] { return server->state().channels->clients() > 0; }));
    const QJsonObject incoming{{QStringLiteral("id"), QStringLiteral("P1")},
                               {QStringLiteral("hid"), Host},
                               {QStringLiteral("cid"), Partner},
                               {QStringLiteral("inout"), true},
                               {QStringLiteral("mtype"), 0},
                               {QStringLiteral("time"), 1767261600},
                               {QStringLiteral("conversation"), QJsonObject{{QStringLiteral("text"), QStringLiteral("Still open?")}}}};
    server->state().channels->push(300, QString::fromUtf8(QJsonDocument(incoming).toJson(QJsonDocument::Compact)));
    ASSERT_TRUE(waitUntil([&] { return view.messages()->rows().size() == 2; }));
    EXPECT_EQ(Settings::wattingChat.get().value(0), Chat);
}

// Many messages in one turn of the event loop join the rows already made; a rewritten list is
// made again.
TEST_F(ChatViewTest, ABurstOfMessagesJoinsTheMadeRows)
{
    for (int i = 0; i < 10; ++i) {
        WsMessage m = stored(0, true, 1767261600 + i, QStringLiteral("old%1").arg(i));
        m.conversation = WsMessageConversation{QStringLiteral("old %1").arg(i)};
        put(m);
    }
    ChatView view(Chat);
    view.resize(800, 600);
    view.show();
    ASSERT_EQ(view.messages()->rows().size(), 11); // ten messages and their day
    MessageRow *const oldest = view.messages()->rows().last();
    Settings::wattingChat.set({Chat});
    for (int i = 0; i < 150; ++i) {
        WsMessage m = stored(0, true, 1767265200 + i, QStringLiteral("new%1").arg(i));
        m.conversation = WsMessageConversation{QStringLiteral("new %1").arg(i)};
        put(m);
    }
    ASSERT_TRUE(waitUntil([&] {
        return view.messages()->entries().size() >= 160
               && view.messages()->rows().size() == view.messages()->entries().size();
    }));
    EXPECT_EQ(view.messages()->rows().last(), oldest); // kept, not made again
    // Following the new rows is not the operator reading them: the chat still waits, until scrolled.
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(Settings::wattingChat.get(), QStringList{Chat});
    QScrollBar *bar = view.messages()->scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    EXPECT_TRUE(Settings::wattingChat.get().isEmpty());
    const QStringList entries = view.messages()->entries();

    // A list that is not the old one with new messages in front: the newest rows are made anew.
    QStringList shorter = entries.mid(0, 40);
    Settings::box().put(Topic::conversation(Chat), shorter);
    ASSERT_TRUE(waitUntil([&] { return view.messages()->entries().size() == 40; }));
    EXPECT_EQ(view.messages()->rows().size(), 40);
}

TEST_F(ChatViewTest, ThePaneShowsTheChosenChatOrAnInvitation)
{
    WsChat::currentChat.set(Chat);
    ChatBox pane;
    pane.resize(800, 600);
    pane.show();
    EXPECT_EQ(pane.chat(), nullptr); // no account chosen yet
    const auto *phone = pane.findChild<QLabel *>(QStringLiteral("LinkedPhone"));
    ASSERT_NE(phone, nullptr);
    EXPECT_TRUE(phone->isVisible());
    EXPECT_EQ(phone->pixmap().deviceIndependentSize().width(), 200);
    QStringList texts;
    for (const QLabel *l : pane.findChildren<QLabel *>())
        if (l->isVisible())
            texts << l->text();
    EXPECT_TRUE(texts.contains(S::b93()));
    WsChat::currentHostWsId.set(302);
    ASSERT_TRUE(waitUntil([&] { return pane.chat() != nullptr; }));
    ChatView *first = pane.chat();
    EXPECT_EQ(first->chatKey(), Chat);
    EXPECT_TRUE(first->title()->isVisible());
    WsChat::currentChat.set(QStringLiteral("302:15555550188"));
    ASSERT_TRUE(waitUntil([&] { return pane.chat() && pane.chat()->chatKey() == QStringLiteral("302:15555550188"); }));
    // A narrow pane leaves the header blank.
    pane.resize(380, 600);
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_FALSE(pane.chat()->historyButton()->isVisible());
    WsChat::currentChat.set(QString());
    ASSERT_TRUE(waitUntil([&] { return pane.chat() == nullptr; }));
}

} // namespace
