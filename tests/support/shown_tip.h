// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/sys_tip.h"
#include "wait.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace MvTest {

// The message the shared tip shows once the pointer rests on its element; the pointer leaves
// again afterwards.
inline QString shownTip(SysTip *tip)
{
    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(tip, &enter);
    EXPECT_TRUE(waitUntil([&] { return tip->tip() != nullptr; }));
    const QLabel *label = tip->tip() ? tip->tip()->findChild<QLabel *>() : nullptr;
    const QString text = label ? label->text() : QString();
    QEvent leave(QEvent::HoverLeave);
    QApplication::sendEvent(tip, &leave);
    return text;
}

} // namespace MvTest
