// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/toast/sys_tip.h"
#include "kit/widgets/simple_search.h"
#include "language_switch.h"
#include "shown_tip.h"
#include "wait.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A mark the icon font lacks is drawn as an empty box.
TEST(ChatIcons, EveryMarkIsInTheIconFont)
{
    const QFontMetrics metrics(Icons::fontAwesome(32));
    ASSERT_TRUE(metrics.inFontUcs4(Icons::Fa::User)) << "the icon font is installed";
    const std::vector<std::pair<const char *, char32_t>> marks{
        {"User", Icons::Fa::User}, {"Users", Icons::Fa::Users},
        {"Copy", Icons::Fa::Copy}, {"Crosshairs", Icons::Fa::Crosshairs},
        {"ArrowsRotate", Icons::Fa::ArrowsRotate}, {"FaceSmile", Icons::Fa::FaceSmile},
        {"Scissors", Icons::Fa::Scissors}, {"Image", Icons::Fa::Image},
        {"Paperclip", Icons::Fa::Paperclip}, {"File", Icons::Fa::File},
        {"Microphone", Icons::Fa::Microphone}, {"LocationDot", Icons::Fa::LocationDot},
        {"Play", Icons::Fa::Play}, {"Download", Icons::Fa::Download},
        {"Reply", Icons::Fa::Reply}, {"Xmark", Icons::Fa::Xmark},
        {"PaperPlane", Icons::Fa::PaperPlane}, {"Link", Icons::Fa::Link},
        {"Clock", Icons::Fa::Clock}, {"Tag", Icons::Fa::Tag},
        {"Pen", Icons::Fa::Pen}, {"MobileScreen", Icons::Fa::MobileScreen},
    };
    for (const auto &[name, glyph] : marks)
        EXPECT_TRUE(metrics.inFontUcs4(glyph)) << name;
    for (const char32_t tab : ChatIcons::EmojiTabs)
        EXPECT_TRUE(metrics.inFontUcs4(tab)) << "emoji tab " << std::hex << unsigned(tab);
}

TEST(SimpleSearch, PastedLinesBecomeOneAndEnterSubmits)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    QStringList submitted;
    int outside = 0;
    auto *suffix = new QPushButton(QStringLiteral("All"));
    auto *field = new SimpleSearch({.hint = QStringLiteral("Number or Account"),
                                    .onSubmit = [&](const QString &t) { submitted << t; },
                                    .onTapOutside = [&] { ++outside; },
                                    .suffix = suffix},
                                   &window);
    auto *other = new QPushButton(QStringLiteral("elsewhere"), &window);
    column->addWidget(field);
    column->addWidget(other);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Number or Account"));
    EXPECT_EQ(suffix->parentWidget(), field);

    field->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("+1 555\n555\r\n0189"));
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("+1 5555550189"));
    field->setText(QStringLiteral("a\nb")); // however it comes in
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(submitted, QStringList{QStringLiteral("ab")});

    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(outside, 0);
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(outside, 1);
}

// The element at the end follows its own size: given a longer word, shown or hidden, it stays at the
// field's right end and the text keeps clear of it.
TEST(SimpleSearch, TheEndElementFollowsItsSize)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *suffix = new QPushButton;
    auto *field = new SimpleSearch({.hint = QStringLiteral("Device model"), .suffix = suffix}, &window);
    column->addWidget(field);
    window.resize(300, 60);
    const auto placed = [&] {
        const QRect chip = suffix->geometry();
        return chip.size() == suffix->sizeHint() && chip.right() == field->width() - 5
               && field->width() - field->textMargins().right() <= chip.left();
    };
    suffix->setText(QStringLiteral("All")); // before the field is shown
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(placed());
    for (const char *word : {"Disonline", "On"}) {
        SCOPED_TRACE(word);
        suffix->setText(QString::fromLatin1(word));
        EXPECT_TRUE(MvTest::waitUntil(placed));
    }
    window.hide();
    suffix->setText(QStringLiteral("Disonline, longer"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(MvTest::waitUntil(placed)) << "changed while hidden";

    // A hidden element leaves the text the whole field, also once the field has laid itself out
    // again; shown again, it takes its room back.
    suffix->hide();
    EXPECT_EQ(field->textMargins().right(), 0);
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(field, &layout);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(field->textMargins().right(), 0) << "after the field laid itself out again";
    suffix->show();
    EXPECT_TRUE(placed()) << "shown again";
}

TEST(SysTip, TheTipStandsBelowTheElementOrAboveWithoutRoom)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize tip(120, 30);
    // Without an offset of its own the tip keeps 20 from the element.
    EXPECT_EQ(SysTip::place(QRect(100, 100, 80, 20), tip, screen, SysTip::Options{}.verticalOffset), QPoint(80, 140));
    EXPECT_EQ(SysTip::place(QRect(100, 100, 80, 20), tip, screen, 5), QPoint(80, 125));
    EXPECT_EQ(SysTip::place(QRect(100, 760, 80, 20), tip, screen, 20), QPoint(80, 710)); // above
    EXPECT_EQ(SysTip::place(QRect(0, 100, 20, 20), tip, screen, 20).x(), 0);             // kept on the screen
    // A tip that goes above first: there while it has room, else below.
    EXPECT_EQ(SysTip::place(QRect(100, 100, 80, 20), tip, screen, 50, SysTip::Side::Above), QPoint(80, 20));
    EXPECT_EQ(SysTip::place(QRect(100, 60, 80, 20), tip, screen, 50, SysTip::Side::Above), QPoint(80, 130));
}

TEST(SysTip, HoveringShowsTheMessageAfterTheWait)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *flag = new QLabel(QStringLiteral("US"));
    auto *tip = new SysTip(flag, QStringLiteral("United States/美国"), {.waitDuration = std::chrono::milliseconds(10)},
                           &window);
    column->addWidget(tip);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(flag->parentWidget(), tip);
    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(tip, &enter);
    ASSERT_TRUE(MvTest::waitUntil([&] { return tip->tip() != nullptr; }));
    EXPECT_EQ(tip->tip()->findChild<QLabel *>()->text(), QStringLiteral("United States/美国"));
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(tip, &leave);
    EXPECT_EQ(tip->tip(), nullptr);
}

// A bound message is made again at every switch, in the language switched to.
TEST(SysTip, ABoundMessageFollowsALanguageSwitch)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *tip = new SysTip(new QLabel(QStringLiteral("⧉")), QString(), {.waitDuration = std::chrono::milliseconds(10)},
                           &window);
    tip->bindMessage(&S::copy);
    column->addWidget(tip);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(MvTest::shownTip(tip), S::copy());
    QStringList seen;
    MvTest::afterEachSwitch([&] { seen << MvTest::shownTip(tip); });
    ASSERT_EQ(seen.size(), 2);
    EXPECT_NE(seen.first(), seen.last()) << "Chinese, then English";
    EXPECT_EQ(seen.last(), S::copy());
}

} // namespace
