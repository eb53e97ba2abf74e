// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/chat/chat_palette.h"
#include "kit/inbox/transcript.h"
#include "model/topic.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/box/box.h"
#include "util/store/settings.h"
#include "websocket/translation_requests.h"

#include <QHash>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

InboxMessage message(int id, bool incoming, QString text = {})
{
    InboxMessage m;
    m.key = QString::number(id);
    m.incoming = incoming;
    m.text = text.isEmpty() ? QStringLiteral("text %1").arg(id) : text;
    return m;
}

// Newest first, as the adapters give them.
QList<InboxMessage> newestFirst(const QList<bool> &incomingOldestFirst)
{
    QList<InboxMessage> rows;
    for (int i = 0; i < incomingOldestFirst.size(); ++i)
        rows.prepend(message(i + 1, incomingOldestFirst.at(i)));
    return rows;
}

// A conversation of `count` messages, newest first, every third one sent.
QList<InboxMessage> conversation(int count)
{
    QList<InboxMessage> rows;
    for (int i = count; i >= 1; --i)
        rows << message(i, i % 3 != 0);
    return rows;
}

// `count` messages of a platform's own kind, newest first.
QList<InboxMessage> ownMessages(int count, bool (*incoming)(int))
{
    QList<InboxMessage> rows;
    for (int i = count; i >= 1; --i) {
        InboxMessage m = message(i, incoming(i));
        m.kind = InboxMessage::Kind::Own;
        rows << m;
    }
    return rows;
}

int rowHeight(const TranscriptView &view, int row)
{
    return view.sizeHintForIndex(view.model()->index(row, 0)).height();
}

// A further message after the newest of `rows` is followed: it comes into view and the bar
// stays at its end.
void expectFurtherFollowed(TranscriptView &view, QList<InboxMessage> rows)
{
    const int next = int(rows.size());
    rows.prepend(message(next + 1, true));
    view.setMessages(rows);
    const QModelIndex further = view.model()->index(next, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.viewport()->rect().intersects(view.visualRect(further)); }));
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

// A transcript of 500 by 400 on screen.
class ShownTranscript : public ::testing::Test
{
protected:
    ShownTranscript()
    {
        view.resize(500, 400);
        view.show();
    }
    TranscriptView view{QString()};
};

TEST(Transcript, MarksTheFirstMessageOfEachRun)
{
    struct Case
    {
        const char *name;
        QList<bool> incoming; // oldest first
        QList<bool> starts;
    };
    const QList<Case> cases = {
        {"in in out out in", {true, true, false, false, true}, {true, false, true, false, true}},
        {"one", {false}, {true}},
        {"alternating", {true, false, true}, {true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TranscriptModel model({});
        model.setMessages(newestFirst(c.incoming));
        ASSERT_EQ(model.rowCount(), c.starts.size());
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(model.at(row).runStart, c.starts.at(row)) << "row " << row;
    }
}

// Where a run's picture goes, by look: beside the first received message of a run by default;
// beside the newest of each run where the look marks the last, on a sent run too when the look
// gives it a picture. Two senders on one side make two runs.
TEST_F(ShownTranscript, PicturesFollowTheLookAndTheSenders)
{
    QPixmap face(TranscriptDelegate::PictureSize, TranscriptDelegate::PictureSize);
    face.fill(Qt::red);
    QList<InboxMessage> rows = newestFirst({true, true, false, false, false});
    rows[0].sender = QStringLiteral("tool"); // the newest sent message is another sender's
    rows[1].sender = QStringLiteral("user");
    rows[2].sender = QStringLiteral("user");
    view.setMessages(rows);
    const TranscriptModel *model = view.transcript();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.visualRect(model->index(4, 0)).isValid(); }));
    EXPECT_EQ(model->at(4).runStart, true);

    using Mark = TranscriptLook::RunMark;
    const struct
    {
        const char *name;
        TranscriptLook look;
        QList<bool> pictures; // oldest first
    } cases[] = {
        {"first", {}, {true, false, false, false, false}},
        {"last", {.mark = Mark::LastBottom, .partnerFace = face}, {false, true, false, false, false}},
        {"last, both sides", {.mark = Mark::LastBottom, .partnerFace = face, .ownFace = face}, {false, true, false, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        view.bubbles()->setLook(c.look);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            const QRect rect = view.visualRect(index);
            const QRect bubble = view.bubbles()->bubbleRect(rect, index, view.font());
            const QRect picture = view.bubbles()->pictureRect(rect, index, view.font());
            EXPECT_EQ(!picture.isEmpty(), c.pictures.at(row)) << "row " << row;
            if (!picture.isEmpty()) {
                EXPECT_EQ(picture.center().x() < bubble.left(), model->at(row).incoming) << "row " << row;
                EXPECT_FALSE(picture.intersects(bubble)) << "row " << row;
            }
        }
    }
}

// The look's room above the oldest message is free space that scrolls with the rows: a long
// transcript scrolled to its top shows it over the oldest bubble, a short one keeps at least as
// much above its oldest; no other row is taller for it.
TEST_F(ShownTranscript, TheRoomAboveTheOldestScrollsWithTheRows)
{
    const QList<InboxMessage> rows = conversation(40);
    view.setMessages(rows);
    QScrollBar *bar = view.verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
    const QModelIndex oldest = view.model()->index(0, 0);
    const QModelIndex next = view.model()->index(1, 0);
    const int plain = rowHeight(view, 0);
    const int nextPlain = rowHeight(view, 1);
    TranscriptLook look;
    look.roomAboveOldest = 30;
    view.bubbles()->setLook(look);
    Q_EMIT view.bubbles()->sizeHintChanged(oldest);
    EXPECT_EQ(rowHeight(view, 0), plain + 30);
    EXPECT_EQ(rowHeight(view, 1), nextPlain);
    bar->setValue(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.visualRect(oldest).height() == plain + 30; }));
    const QRect bubble = view.bubbles()->bubbleRect(view.visualRect(oldest), oldest, view.font());
    EXPECT_GE(bubble.top() - view.visualRect(oldest).top(), 30) << "the room is over the oldest bubble";
    EXPECT_LT(view.bubbles()->bubbleRect(view.visualRect(next), next, view.font()).top() - view.visualRect(next).top(),
              30);

    // A short transcript sits at the bottom with at least the room above its oldest.
    TranscriptView shortOne{QString()};
    shortOne.resize(500, 400);
    shortOne.bubbles()->setLook(look);
    shortOne.show();
    shortOne.setMessages(conversation(2));
    const QModelIndex first = shortOne.model()->index(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shortOne.visualRect(first).isValid(); }));
    EXPECT_GE(shortOne.bubbles()->bubbleRect(shortOne.visualRect(first), first, shortOne.font()).top(), 30);
}

// New messages after unchanged ones are inserted, the old rows stay; anything else starts over.
TEST(Transcript, AddsOnlyTheNewMessages)
{
    TranscriptModel model({});
    model.setMessages(newestFirst({true, true, false}));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setMessages(newestFirst({true, true, false, false, true}));
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_FALSE(model.at(3).runStart) << "the new sent message continues the run";
    EXPECT_TRUE(model.at(4).runStart);

    // A handled message (its waiting mark gone) changes an old row: the rows are read again.
    QList<InboxMessage> handled = newestFirst({true, true, false, false, true});
    handled[1].waiting = true;
    model.setMessages(handled);
    EXPECT_EQ(reset.size(), 1);
    EXPECT_TRUE(model.at(3).waiting);
}

class TranscriptTranslations : public ::testing::Test
{
protected:
    void SetUp() override { MvTest::openStore(folder.path()); }
    void TearDown() override { MvTest::closeStore(); }
    MvTest::TempFolder folder;
};

// The line under a text follows its translation key: a received text shows its translation once
// it arrives (not when it equals the text), a sent one the text as the operator wrote it.
TEST_F(TranscriptTranslations, TheLineUnderATextFollowsItsKey)
{
    const QString languageKey = Topic::imLang(81);
    Settings::box().put(languageKey, QStringLiteral("en"));
    TranscriptModel model(languageKey);
    model.setMessages({message(3, false, QStringLiteral("Hola")), message(2, true, QStringLiteral("Same")),
                       message(1, true, QStringLiteral("Bonjour"))});
    EXPECT_EQ(model.secondLine(0), QString());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    Settings::box().put(Topic::msgTrId(QStringLiteral("Bonjour"), QStringLiteral("en")), QStringLiteral("Hello"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Same"), QStringLiteral("en")), QStringLiteral("Same"));
    Settings::box().put(Topic::sendTrOrigin(QStringLiteral("Hola")), QStringLiteral("Hi"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.secondLine(2) == QStringLiteral("Hi"); }));
    EXPECT_EQ(model.secondLine(0), QStringLiteral("Hello"));
    EXPECT_EQ(model.secondLine(1), QString()) << "a translation equal to the text shows nothing";

    // Another language: the lines follow its keys.
    Settings::box().put(languageKey, QStringLiteral("de"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.secondLine(0).isEmpty(); }));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Bonjour"), QStringLiteral("de")), QStringLiteral("Hallo"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.secondLine(0) == QStringLiteral("Hallo"); }));
}

// The transcript's own words follow a language switch while it shows: the line under a received
// text too long to be translated says so in the new language.
TEST_F(TranscriptTranslations, ItsOwnWordsFollowALanguageSwitch)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    const QString languageKey = Topic::imLang(81);
    Settings::box().put(languageKey, QStringLiteral("en"));
    TranscriptModel model(languageKey);
    model.setMessages({message(1, true, QString(TranslationRequests::MaxTextLength + 1, QLatin1Char('w')))});
    ASSERT_EQ(model.secondLine(0), S::trTooLong(TranslationRequests::MaxTextLength));
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QString chinese = S::trTooLong(TranslationRequests::MaxTextLength);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.secondLine(0) == chinese; })) << model.secondLine(0).toStdString();
}

// A row's height is measured once per message, width and second line; a second line makes it taller.
TEST_F(ShownTranscript, RowsAreAsTallAsTheirText)
{
    const QString longText = QString(QStringLiteral("word ")).repeated(80);
    view.setMessages({message(2, true, longText), message(1, true, QStringLiteral("short"))});
    const auto height = [&](int row) { return rowHeight(view, row); };
    EXPECT_GT(height(1), 2 * height(0)) << "a long text wraps into several lines";
    EXPECT_EQ(view.transcript()->rowCount(), 2);
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum()) << "the newest is shown";
}

// Setting many rows lays none out in the call; the view shows the newest once it has laid them
// out, and following them is not the operator touching the transcript.
TEST_F(ShownTranscript, ShowsTheNewestOnceLaidOutWithoutATouch)
{
    int touched = 0;
    QObject::connect(&view, &TranscriptView::touched, [&touched] { ++touched; });
    const QList<InboxMessage> rows = conversation(500);
    view.setMessages(rows);
    QScrollBar *bar = view.verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
    EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(view.model()->index(499, 0)))) << "the newest";
    // A further message is followed as well.
    expectFurtherFollowed(view, rows);
    EXPECT_EQ(touched, 0);
}

// A chat of many thousands read anew is laid out a batch of rows per turn, and shows its newest
// once the last row is placed; nothing of its oldest rows is drawn on the way.
TEST_F(ShownTranscript, ALongChatIsLaidOutOverTurnsThenShowsTheNewest)
{
    int touched = 0;
    QObject::connect(&view, &TranscriptView::touched, [&touched] { ++touched; });
    const QList<InboxMessage> rows = conversation(9000);
    view.setMessages(rows);
    QScrollBar *bar = view.verticalScrollBar();
    const QModelIndex newest = view.model()->index(8999, 0);
    bool partly = false; // some rows placed, not yet the last
    ASSERT_TRUE(QTest::qWaitFor([&] {
        partly = partly || (view.visualRect(view.model()->index(0, 0)).isValid() && !view.visualRect(newest).isValid());
        return view.visualRect(newest).isValid() && bar->value() == bar->maximum() && bar->maximum() > 0;
    }));
    EXPECT_TRUE(partly) << "laid out over more than one turn";
    EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(newest)));
    // Laid out in one pass again: a further message is followed at once.
    expectFurtherFollowed(view, rows);
    EXPECT_EQ(touched, 0);
}

// A row is measured again when what its height depends on changed, with the same key: its text,
// whether it starts a run.
TEST_F(ShownTranscript, AChangedRowIsMeasuredAgain)
{
    const auto height = [&](int row) { return rowHeight(view, row); };
    view.setMessages({message(2, true, QStringLiteral("short")), message(1, true)});
    const int continuing = height(1);
    const QString longText = QString(QStringLiteral("word ")).repeated(80);
    view.setMessages({message(2, true, longText), message(1, true)});
    const int longer = height(1);
    EXPECT_GT(longer, 2 * continuing) << "a longer text";
    view.setMessages({message(2, false, longText), message(1, true)});
    EXPECT_GT(height(1), longer) << "it starts a run now";
    view.setMessages({message(2, true, QStringLiteral("short")), message(1, true)});
    EXPECT_EQ(height(1), continuing);
}

// A sent text waiting for its device keeps "Waiting for execution" beside its bubble, in the
// language of the moment: after a switch to a language whose words are longer, its row is
// measured again and its bubble, narrower beside the longer words, still fits in it.
TEST_F(ShownTranscript, AWaitingRowIsMeasuredAgainInANewLanguage)
{
    const auto english = qScopeGuard([] { S::load(S::localeForLang(QStringLiteral("en"))); });
    S::load(S::localeForLang(QStringLiteral("zh")));
    InboxMessage waiting = message(1, false, QString(QStringLiteral("word ")).repeated(120));
    waiting.waiting = true;
    view.setMessages({waiting});
    const QModelIndex row = view.model()->index(0, 0);
    const auto fits = [&] {
        const QRect rect = view.visualRect(row);
        const QRect bubble = view.bubbles()->bubbleRect(rect, row, view.font());
        return rect.isValid() && bubble.bottom() <= rect.bottom();
    };
    ASSERT_TRUE(QTest::qWaitFor(fits));
    const int before = view.bubbles()->bubbleRect(view.visualRect(row), row, view.font()).height();
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_GT(view.bubbles()->bubbleRect(view.visualRect(row), row, view.font()).height(), before)
        << "the longer words leave the text less room";
    EXPECT_TRUE(QTest::qWaitFor(fits)) << "the row takes the bubble's new height";
}

// A word longer than the bubble breaks inside it instead of running out as one line.
TEST_F(ShownTranscript, AHugeWordWrapsInItsBubble)
{
    view.setMessages({message(2, true, QString(1'000'000, QLatin1Char('w'))), message(1, true, QStringLiteral("short"))});
    const auto height = [&](int row) { return rowHeight(view, row); };
    EXPECT_GT(height(1), 5 * height(0));
}

// A short conversation sits under free space; the wallpaper runs on from it into the rows' area
// as one picture, without a seam where the rows begin.
TEST(Transcript, TheWallpaperRunsOnUnderAShortConversation)
{
    TranscriptView view({});
    view.resize(500, 600);
    view.show();
    view.setMessages({message(1, true, QStringLiteral("short"))});
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.viewport()->geometry().top() > 0; }));
    const int top = view.viewport()->geometry().top();
    const QImage wallpaper = ChatPalette::wallpaper();
    const QImage shown = view.grab().toImage().convertToFormat(wallpaper.format());
    // A strip at the right, clear of the received bubble, from the free space to the bottom.
    int differing = 0;
    for (int y = top - 20; y < shown.height(); ++y)
        for (int x = shown.width() - 60; x < shown.width() - 10; ++x)
            if (shown.pixel(x, y) != wallpaper.pixel(x % wallpaper.width(), y % wallpaper.height()))
                ++differing;
    EXPECT_EQ(differing, 0) << "the rows' area begins at " << top;
}

// Rows of a platform's own kind: plain blocks of a given height, counting the ones made.
class BlockRows : public TranscriptRows
{
public:
    QWidget *row(const InboxMessage &message, QWidget *parent) override
    {
        auto *block = new QWidget(parent);
        block->setFixedHeight(heights.value(message.key, 40));
        ++shown;
        return block;
    }
    int estimate(const InboxMessage &message, int width) const override
    {
        ++estimated[message.key];
        widths.insert(width);
        return TranscriptRows::estimate(message, width);
    }
    QHash<QString, int> heights;
    int shown = 0;
    mutable QHash<QString, int> estimated;
    mutable QSet<int> widths;
};

// Shows the messages in a view of 400 by 300 whose own rows come from `rows`.
void showOwnRows(TranscriptView &view, std::shared_ptr<BlockRows> rows, const QList<InboxMessage> &messages)
{
    view.setRows(std::move(rows));
    view.resize(400, 300);
    view.show();
    view.setMessages(messages);
}

// A long chat is measured once: its first layout comes before the scroll bar shows, and the rows
// are measured at the width they have beside it, so the bar's coming measures nothing again.
TEST(Transcript, ALongChatIsMeasuredOnceWhenItsScrollBarShows)
{
    TranscriptView view({});
    auto rows = std::make_shared<BlockRows>();
    showOwnRows(view, rows, ownMessages(200, [](int i) { return i % 2 == 0; }));
    QScrollBar *bar = view.verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && view.rowWidget(QStringLiteral("200")) != nullptr; }));
    QTest::qWait(50);
    EXPECT_EQ(rows->widths.size(), 1) << "one width";
    EXPECT_EQ(rows->estimated.size(), 200);
    EXPECT_EQ(std::count_if(rows->estimated.cbegin(), rows->estimated.cend(), [](int n) { return n > 1; }), 0)
        << "no row estimated twice";
    EXPECT_EQ(*rows->widths.cbegin(), view.viewport()->width()) << "the width beside the bar";
}

// An own row is its widget, made only while the row is in view and released after; a widget
// that grows gives its row the new height.
TEST(Transcript, OwnRowsAreWidgetsOnlyWhileInView)
{
    TranscriptView view({});
    auto rows = std::make_shared<BlockRows>();
    showOwnRows(view, rows, ownMessages(200, [](int i) { return i % 2 == 0; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.rowWidget(QStringLiteral("200")) != nullptr; })) << "the newest";
    // Estimated until made, then as tall as its widget.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.visualRect(view.model()->index(199, 0)).height() == 40; }));
    EXPECT_EQ(view.visualRect(view.model()->index(0, 0)).height(), 60) << "a row never shown keeps the estimate";
    EXPECT_LE(view.rowWidgetKeys().size(), 300 / 40 + 2) << "only the rows in view";
    EXPECT_EQ(view.rowWidget(QStringLiteral("1")), nullptr);

    view.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.rowWidget(QStringLiteral("1")) != nullptr; }));
    EXPECT_EQ(view.rowWidget(QStringLiteral("200")), nullptr) << "a row out of view gave its widget back";
    EXPECT_LE(view.rowWidgetKeys().size(), 300 / 40 + 2);
    EXPECT_LE(rows->shown, 2 * (300 / 40 + 2) + 2) << "no widget made for the rows scrolled past";

    // The oldest row's content grows (a picture came): the row follows.
    view.rowWidget(QStringLiteral("1"))->setFixedHeight(90);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.visualRect(view.model()->index(0, 0)).height() == 90; }));
    EXPECT_EQ(view.rowWidget(QStringLiteral("1"))->geometry(), view.visualRect(view.model()->index(0, 0)));
    // A row painted by the delegate never gets a widget.
    view.setMessages({message(1, true)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.rowWidgetKeys().isEmpty(); }));
}

// The DM and website transcripts draw their texts themselves: a word of any length up to 1 MB
// gives a row measured by the at most 20,000 characters its bubble shows, and the rows about it
// are drawn in view.
TEST_F(ShownTranscript, AWordOfAnyLengthIsMeasuredByWhatItsBubbleShows)
{
    QScrollBar *bar = view.verticalScrollBar();
    int shortRow = 0;
    for (const qsizetype length : {qsizetype(5'000), qsizetype(25'000), qsizetype(200'000), qsizetype(1'000'000)}) {
        SCOPED_TRACE(length);
        view.setMessages({message(3, true, QStringLiteral("after it")), message(2, true, QString(length, QLatin1Char('w'))),
                          message(1, false, QStringLiteral("before it"))});
        const auto height = [&](int row) { return rowHeight(view, row); };
        if (length == 5'000)
            shortRow = height(1);
        EXPECT_GT(height(1), shortRow / 2);
        EXPECT_LT(height(1), TranscriptDelegate::MaxRowHeight);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
        EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(view.model()->index(2, 0)))) << "the newest";
        EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(view.model()->index(1, 0)))) << "the long one";
        EXPECT_EQ(view.visualRect(view.model()->index(1, 0)).height(), height(1));
    }
}

// Own rows whose estimate is beyond what the list can hold.
class WildGuessRows : public BlockRows
{
public:
    int estimate(const InboxMessage &message, int width) const override
    {
        return message.key == QStringLiteral("2") ? 200'000 : BlockRows::estimate(message, width);
    }
};

// The list keeps a row's size in 16 bits: a row estimated taller would never count as in view and
// would never get its widget. It is held to what the list can hold, made and measured.
TEST(Transcript, AnOwnRowEstimatedTooTallIsStillMadeInView)
{
    TranscriptView view({});
    auto rows = std::make_shared<WildGuessRows>();
    rows->heights.insert(QStringLiteral("2"), 300);
    showOwnRows(view, rows, ownMessages(3, [](int) { return true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.rowWidget(QStringLiteral("3")) != nullptr; })) << "the newest";
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.rowWidget(QStringLiteral("2")) != nullptr; })) << "the one above it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.visualRect(view.model()->index(1, 0)).height() == 300; }));
}

} // namespace
