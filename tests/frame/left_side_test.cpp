// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/left_side.h"
#include "generated/l10n.h"
#include "util/store/settings.h"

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

} // namespace
