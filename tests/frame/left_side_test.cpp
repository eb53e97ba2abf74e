// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/count_badge.h"
#include "frame/left_side.h"
#include "frame/menu_item.h"
#include "generated/l10n.h"
#include "util/store/settings.h"
#include "websocket/waiting_queue.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <fake_plugins.h>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

class LeftMenu : public HallFixture
{
};

// The keep-on-top switch: a click anywhere on it keeps the window on top, and the knob is drawn
// at the right, white, while it is on; grey at the left while it is off.
TEST_F(LeftMenu, TheKeepOnTopSwitchKeepsTheWindowOnTop)
{
    auto *window = new MvTest::FakeWindowManager;
    registry.add(QString::fromLatin1(Mv::Platform::WindowManager::Key), window);
    Settings::winTop.set(false);
    openHall();
    QCheckBox *top = hall()->leftSide()->topSwitch();
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), QSize(33, 40));
    const auto knobAt = [&](int x) { return top->grab().toImage().pixelColor(x, 20); };
    EXPECT_EQ(knobAt(8), QColor(0xCF, 0xD8, 0xDC)) << "off: the grey knob at the left";

    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(31, 35));
    EXPECT_TRUE(top->isChecked());
    EXPECT_TRUE(Settings::winTop.get());
    EXPECT_TRUE(window->onTop);
    EXPECT_EQ(knobAt(20), QColor(Qt::white)) << "on: the white knob at the right";
    EXPECT_EQ(knobAt(8), QColor(0x79, 0x86, 0xCB)) << "on: the indigo track behind it";

    QTest::mouseClick(top, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_FALSE(Settings::winTop.get());
    EXPECT_FALSE(window->onTop);
}

// The tips of the tutorial link, the keep-on-top switch and the language button stand to the right
// of their control, as the entries' do, in the current language and state.
TEST_F(LeftMenu, TipsStandToTheRightOfTheirControl)
{
    Settings::winTop.set(false);
    openHall();
    LeftSide *left = hall()->leftSide();
    QWidget *tutorial = left->findChild<QToolButton *>(QStringLiteral("tutorial"));
    QWidget *language = nullptr;
    for (QToolButton *button : left->findChildren<QToolButton *>())
        if (button->toolTip() == S::language())
            language = button;
    ASSERT_TRUE(tutorial && language);
    const struct
    {
        QWidget *control;
        QString tip;
    } cases[] = {
        {tutorial, S::videoStudy()},
        {left->topSwitch(), S::winTopClose()},
        {language, S::language()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        QToolTip::hideText();
        const QPoint inside(c.control->width() / 2, c.control->height() / 2);
        QHelpEvent event(QEvent::ToolTip, inside, c.control->mapToGlobal(inside));
        QCoreApplication::sendEvent(c.control, &event);
        ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), c.tip);
        QWidget *label = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                label = top;
        ASSERT_TRUE(label);
        EXPECT_GE(label->geometry().left(), c.control->mapToGlobal(QPoint(c.control->width(), 0)).x());
    }
    QToolTip::hideText();
}

// Lower than 550 pixels the left menu shows nothing at all; grown again, its entries are back.
TEST_F(LeftMenu, ShowsNothingWhenTooLow)
{
    openHall();
    LeftSide *left = hall()->leftSide();
    MenuItem *messages = left->items().value(0);
    ASSERT_TRUE(messages);
    const int aboveMenu = left->mapTo(view.get(), QPoint()).y();
    for (const int height : {LeftSide::MinimumHeight - 1, LeftSide::MinimumHeight}) {
        SCOPED_TRACE(height);
        view->resize(view->width(), aboveMenu + height);
        ASSERT_TRUE(waitUntil([&] { return left->height() == height; }));
        EXPECT_EQ(messages->isVisible(), height >= LeftSide::MinimumHeight);
        EXPECT_EQ(left->topSwitch()->isVisible(), height >= LeftSide::MinimumHeight);
    }
}

// The Message entry's badge counts the chats waiting for an answer, and is gone when none waits.
TEST_F(LeftMenu, TheMessageBadgeCountsTheWaitingChats)
{
    WaitingQueue::replace({});
    openHall();
    MenuItem *messages = hall()->leftSide()->items().value(0);
    ASSERT_TRUE(messages && messages->index() == 0);
    const QImage without = messages->grab().toImage();
    EXPECT_EQ(messages->badge(), 0);

    WaitingQueue::replace({QStringLiteral("1:111"), QStringLiteral("website,7"), QStringLiteral("im,2,3")});
    EXPECT_EQ(messages->badge(), 3);
    EXPECT_NE(messages->grab().toImage(), without) << "the badge is drawn";
    EXPECT_EQ(hall()->leftSide()->items().value(1)->badge(), 0) << "only the Message entry counts";

    // Above 99 the badge gives the whole number, and its pill stays inside the menu's width.
    QRect lastPill = messages->badgeRect();
    for (const int waiting : {99, 100, 12345}) {
        SCOPED_TRACE(waiting);
        QStringList chats;
        for (int i = 0; i < waiting; ++i)
            chats << QStringLiteral("1:%1").arg(i);
        WaitingQueue::replace(chats);
        EXPECT_EQ(messages->badge(), waiting);
        EXPECT_EQ(CountBadge::text(waiting), QString::number(waiting));
        const QRect pill = messages->badgeRect();
        EXPECT_TRUE(messages->rect().contains(pill)) << "the pill is not cut by the menu's edge";
        EXPECT_GT(pill.width(), lastPill.width()) << "a longer number gets a longer pill";
        lastPill = pill;
    }

    WaitingQueue::replace({});
    EXPECT_EQ(messages->badge(), 0);
    EXPECT_EQ(messages->grab().toImage(), without);
}

} // namespace
