// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/frame_keys.h"
#include "kit/toast/toast_slot.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <wait.h>

#include <chrono>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace MvTest {

// A shown 800 x 600 window, an empty toast slot that has never shown an overlay, no frames
// attached, and durations run a hundred times faster (2 s become 20 ms).
class ViewTest : public ::testing::Test
{
protected:
    static constexpr double Scale = 0.01;

    void SetUp() override
    {
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(Scale);
        Tools::frameKeys().hall.attach(nullptr);
        Tools::frameKeys().login.attach(nullptr);
        window = std::make_unique<QWidget>();
        window->resize(800, 600);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        ToastSlot::instance().resetForTest();
        ToastSlot::setTimeScale(1.0);
        window.reset();
        spin(std::chrono::milliseconds(1)); // deleteLater of removed entries
    }

    static QWidget *current() { return ToastSlot::instance().current(); }

    std::unique_ptr<QWidget> window;
};

} // namespace MvTest
