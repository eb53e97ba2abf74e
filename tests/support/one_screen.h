// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "toast_log.h"
#include "wait.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>

// One screen at a time, at the hall's size: the fixture keeps it in `screen` and a new one takes
// its place.
namespace MvTest {

template<typename W>
W *showAlone(std::unique_ptr<QWidget> &screen, W *widget)
{
    screen.reset(widget);
    widget->resize(1400, 800);
    widget->show();
    return widget;
}

// Whether the toast showed (the wait's limit only guards against a hang).
inline bool toastShown(const ToastLog &toasts, const QString &text)
{
    return waitUntil([&] { return toasts.texts.contains(text); });
}

} // namespace MvTest
