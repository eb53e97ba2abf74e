// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/inbox/inbox_composer.h"
#include "kit/inbox/inbox_contact_column.h"
#include "kit/inbox/inbox_parts.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/theme/icon_fonts.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "wait.h"

#include <QCoro/QCoroFuture>
#include <QFrame>
#include <QFuture>
#include <QImage>
#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One conversation, always chosen, on device 0 (a subclass may name another); the header's
// tools are whatever the test lists.
class OneChatAdapter : public InboxAdapter, public InboxChoices, public InboxDevices, public InboxHeaderActions
{
public:
    InboxConversation chosen{ChatKey::direct(7), 0, QStringLiteral("Ana"), {}, 0, true};
    QList<InboxTool> tools;

    QString platform() const override { return QStringLiteral("fake"); }
    QList<InboxConversation> conversations(qint64, InboxWindow) const override { return {chosen}; }
    QStringList conversationKeys(qint64) const override { return {}; }
    std::optional<InboxConversation> conversation(const ChatKey &) const override { return chosen; }
    QList<InboxMessage> messages(const ChatKey &, InboxWindow) const override { return {}; }
    QStringList messageKeys(const ChatKey &) const override { return {}; }
    QString languageKey(const ChatKey &) const override { return QStringLiteral("fake_lang"); }
    void translate(const ChatKey &) override {}
    QCoro::Task<ApiResult> send(ChatKey, InboxOutgoing) override { co_return ApiResult{true, {}}; }
    QString avatar(const ChatKey &) const override { return {}; }
    std::optional<InboxConversation> selected() const override { return chosen; }
    QList<InboxTool> headerTools(const InboxConversation &) const override { return tools; }
};

class InboxShellLook : public ::testing::Test
{
protected:
    void SetUp() override { MvTest::openStore(folder.path()); }
    void TearDown() override
    {
        InboxParts::install({});
        MvTest::closeStore();
    }

    std::unique_ptr<InboxShell> open(const InboxShellSpec &spec)
    {
        auto pane = std::make_unique<InboxShell>(adapter, spec);
        pane->resize(900, 700);
        pane->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
        return pane;
    }

    MvTest::TempFolder folder;
    std::shared_ptr<OneChatAdapter> adapter = std::make_shared<OneChatAdapter>();
};

// The adapter's tools stand after the partner's tile in their order, each kind drawn as it is
// described: texts as written (on their badge or plain), buttons of words or of a glyph with the
// record's tip, a click acting on the shown conversation. The direct-message header's own parts
// are not there.
TEST_F(InboxShellLook, AToolsHeaderDrawsTheAdaptersToolsInOrder)
{
    QStringList clicked;
    adapter->tools = {
        InboxLabel{.name = QStringLiteral("Tag"), .text = QStringLiteral("<b>VIP</b>"), .badge = QColor(0x4c, 0xaf, 0x50)},
        InboxButton{.name = QStringLiteral("Take"),
                    .run = [&clicked](const InboxConversation &c, QWidget *) { clicked << c.name; },
                    .text = &S::chatConnect},
        InboxButton{.name = QStringLiteral("Map"),
                    .glyph = Icons::Fa::LocationDot,
                    .run = [](const InboxConversation &, QWidget *) {},
                    .recordTip = QStringLiteral("1.5,2.5")},
        InboxLabel{.name = QStringLiteral("Seat"), .text = QStringLiteral("Bob")},
    };
    InboxShellSpec spec;
    spec.header = InboxShellSpec::Header::Tools;
    const auto pane = open(spec);
    ASSERT_NE(pane->header(), nullptr);

    auto *tag = pane->header()->findChild<QLabel *>(QStringLiteral("Tag"));
    auto *take = pane->header()->findChild<QPushButton *>(QStringLiteral("Take"));
    auto *map = pane->header()->findChild<QPushButton *>(QStringLiteral("Map"));
    auto *seat = pane->header()->findChild<QLabel *>(QStringLiteral("Seat"));
    ASSERT_TRUE(tag && take && map && seat);
    EXPECT_EQ(tag->textFormat(), Qt::PlainText);
    EXPECT_EQ(tag->text(), QStringLiteral("<b>VIP</b>"));
    EXPECT_TRUE(tag->styleSheet().contains(QStringLiteral("#4caf50")));
    EXPECT_TRUE(seat->styleSheet().isEmpty());
    EXPECT_EQ(take->text(), S::chatConnect());
    EXPECT_EQ(map->toolTip(), QStringLiteral("1.5,2.5"));
    EXPECT_LT(pane->partnerName()->mapTo(pane.get(), QPoint()).x(), tag->mapTo(pane.get(), QPoint()).x());
    EXPECT_LT(tag->x(), take->x());
    EXPECT_LT(take->x(), map->x());
    EXPECT_LT(map->x(), seat->x());
    EXPECT_EQ(pane->headerButtons(), (QList<QPushButton *>{take, map}));
    EXPECT_EQ(pane->deviceButton(), nullptr);
    EXPECT_EQ(pane->header()->findChild<QLabel *>(QStringLiteral("InboxPartnerAvatar")), nullptr);

    QTest::mouseClick(take, Qt::LeftButton);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Ana")});
}

// The header's band is on the pane's ground, or on white with a thin rule under it where the
// look asks for it.
TEST_F(InboxShellLook, TheHeadersGroundIsTheLooks)
{
    for (const auto ground : {InboxShellSpec::HeaderGround::Pane, InboxShellSpec::HeaderGround::White}) {
        const bool white = ground == InboxShellSpec::HeaderGround::White;
        SCOPED_TRACE(white ? "white" : "pane");
        InboxShellSpec spec;
        spec.header = InboxShellSpec::Header::Tools;
        spec.headerGround = ground;
        const auto pane = open(spec);
        ASSERT_NE(pane->header(), nullptr);
        const QImage band = pane->grab(QRect(pane->header()->mapTo(pane.get(), QPoint()), pane->header()->size()))
                                .toImage();
        // The free middle of the band, above its contents' margin.
        EXPECT_EQ(band.pixelColor(band.width() / 2, 1) == QColor(Qt::white), white);
        const QWidget *under = pane->childAt(pane->header()->mapTo(pane.get(), QPoint(10, pane->header()->height())));
        const auto *rule = qobject_cast<const QFrame *>(under);
        EXPECT_EQ(rule && rule->frameShape() == QFrame::HLine, white);
    }
}

// WhatsApp's header and quote bar are parts the shell asks for by kind: the installed makers
// draw them (the header for the shown conversation, the bar between transcript and composer);
// before any is installed the pane leaves them out and still shows the chat.
TEST_F(InboxShellLook, ChatHeaderAndQuoteBarComeFromTheInstalledParts)
{
    InboxShellSpec spec;
    spec.header = InboxShellSpec::Header::Chat;
    spec.aboveComposer = InboxShellSpec::Bar::Quote;
    {
        const auto bare = open(spec);
        EXPECT_EQ(bare->header(), nullptr);
        EXPECT_EQ(bare->findChild<QWidget *>(QStringLiteral("FakeQuote")), nullptr);
        ASSERT_NE(bare->transcript(), nullptr);
        EXPECT_NE(bare->composer(), nullptr);
    }

    InboxParts::install({[](const InboxConversation &c, QWidget *parent) -> QWidget * {
                             auto *header = new QLabel(c.name, parent);
                             header->setObjectName(QStringLiteral("FakeHeader"));
                             return header;
                         },
                         [](QWidget *parent) -> QWidget * {
                             auto *bar = new QWidget(parent);
                             bar->setObjectName(QStringLiteral("FakeQuote"));
                             bar->setFixedHeight(20);
                             return bar;
                         }});
    const auto pane = open(spec);
    auto *header = qobject_cast<QLabel *>(pane->header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->objectName(), QStringLiteral("FakeHeader"));
    EXPECT_EQ(header->text(), QStringLiteral("Ana"));
    auto *quote = pane->findChild<QWidget *>(QStringLiteral("FakeQuote"));
    ASSERT_NE(quote, nullptr);
    ASSERT_NE(pane->composer(), nullptr);
    const auto top = [&](QWidget *w) { return w->mapTo(pane.get(), QPoint()).y(); };
    EXPECT_LT(top(pane->transcript()), top(quote));
    EXPECT_LT(top(quote), top(pane->composer()));
    QPushButton *send = pane->composer()->sendButton();
    EXPECT_EQ(send->text(), S::send());
    EXPECT_FALSE(send->icon().isNull()) << "the forward arrow";
    EXPECT_NE(send->objectName(), QStringLiteral("Primary")) << "a plain button, not the accent one";

    // A look that names neither gets neither, whatever is installed.
    const auto direct = open(InboxShellSpec{});
    EXPECT_EQ(direct->findChild<QWidget *>(QStringLiteral("FakeHeader")), nullptr);
    EXPECT_EQ(direct->findChild<QWidget *>(QStringLiteral("FakeQuote")), nullptr);
}

// A partner who cannot be messaged gets the look's text in place of the composer (none: an
// empty bar).
TEST_F(InboxShellLook, TheBarInPlaceOfTheComposerSaysTheLooksText)
{
    adapter->chosen.open = false;
    InboxShellSpec spec;
    spec.notMessageable = &S::talkConnectDesc;
    const auto pane = open(spec);
    EXPECT_EQ(pane->composer(), nullptr);
    ASSERT_NE(pane->blockedBar(), nullptr);
    EXPECT_EQ(pane->blockedBar()->text(), S::talkConnectDesc());

    const auto silent = open(InboxShellSpec{});
    ASSERT_NE(silent->blockedBar(), nullptr);
    EXPECT_TRUE(silent->blockedBar()->text().isEmpty());
}

} // namespace

namespace {

// A conversation whose stored history is still being read until the test lets it in.
class OpeningHistoryAdapter : public OneChatAdapter
{
public:
    bool open = false;
    mutable int read = 0; // reads of the history: the list, its previews and the transcript
    QPromise<void> opening;

    QList<InboxConversation> conversations(qint64, InboxWindow) const override
    {
        ++read;
        return {chosen};
    }
    QList<InboxMessage> messages(const ChatKey &, InboxWindow) const override
    {
        ++read;
        InboxMessage message;
        message.key = QStringLiteral("m1");
        message.text = QStringLiteral("stored hello");
        return {message};
    }
    std::optional<QString> preview(const ChatKey &) const override
    {
        ++read;
        return QStringLiteral("stored hello");
    }
    qint64 device() const override { return 3; }
    bool historyOpen() const override { return open; }
    QCoro::Task<bool> whenHistoryOpen() const override
    {
        co_await QFuture<void>(const_cast<QPromise<void> &>(opening).future());
        co_return open;
    }
};

} // namespace

// The pane and the conversation list read nothing of a history still being read: they say it is
// loading, and show the chat and its card once it is in.
TEST_F(InboxShellLook, AHistoryStillBeingReadIsShownOnceItIsIn)
{
    auto opening = std::make_shared<OpeningHistoryAdapter>();
    opening->opening.start();
    adapter = opening;
    std::unique_ptr<InboxShell> pane = open(InboxShellSpec{});
    InboxContactColumn column(opening, InboxShellSpec{}, InboxContactColumn::Scope::Device);
    column.resize(300, 600);
    column.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    QCoreApplication::processEvents();

    EXPECT_EQ(pane->transcript(), nullptr);
    const auto saysLoading = [](QWidget *widget) {
        for (const QLabel *label : widget->findChildren<QLabel *>())
            if (label->isVisibleTo(widget) && label->text() == S::loading())
                return true;
        return false;
    };
    EXPECT_TRUE(saysLoading(pane.get()));
    EXPECT_TRUE(saysLoading(&column));
    EXPECT_EQ(column.list()->cardModel()->rowCount(), 0);
    EXPECT_EQ(opening->read, 0);

    opening->open = true;
    opening->opening.finish();
    ASSERT_TRUE(MvTest::waitUntil([&] { return pane->transcript() != nullptr; }));
    ASSERT_TRUE(MvTest::waitUntil([&] { return column.list()->cardModel()->rowCount() == 1; }));
    EXPECT_FALSE(saysLoading(pane.get()));
    EXPECT_FALSE(saysLoading(&column));
    EXPECT_GT(opening->read, 0);
}
