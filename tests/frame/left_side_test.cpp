// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/left_side.h"
#include "util/store/settings.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>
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

} // namespace
