// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "window_rules.h"

#include <QCoro/QCoroTimer>
#include <QPointer>
#include <plugins.h>

namespace Tools {
namespace {

QCoro::Task<> centreLater(QPointer<Mv::Platform::WindowManager> window, std::chrono::milliseconds delay)
{
    co_await QCoro::sleepFor(delay);
    if (window)
        window->center();
}

} // namespace

QCoro::Task<> resizeHallWindow(Mv::Platform::WindowManager &window, std::chrono::milliseconds centreDelay)
{
    const QRect bounds = window.bounds();
    if (bounds.width() >= HallWindowSize.width() && bounds.height() >= HallWindowSize.height())
        co_return;
    window.setSize(HallWindowSize);
    window.setMinimumSize(HallWindowSize);
    window.setResizable(true);
    co_await centreLater(&window, centreDelay);
}

QCoro::Task<> resizeLoginWindow(Mv::Platform::WindowManager &window, std::chrono::milliseconds centreDelay)
{
    const QRect bounds = window.bounds();
    if (bounds.width() - LoginWindowSize.width() <= 20 && bounds.height() - LoginWindowSize.height() <= 20)
        co_return;
    window.setMinimumSize(LoginWindowSize);
    window.setSize(LoginWindowSize);
    window.setResizable(false);
    co_await centreLater(&window, centreDelay);
}

} // namespace Tools
