// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <chrono>

// What the back-end client needs of the screens: the UI layer installs an implementation at
// start-up (ApiBox::setScreens), so the widget-free core never reaches a widget itself. Without one
// installed these steps are skipped.
class ApiScreens
{
public:
    virtual ~ApiScreens() = default;

    // Goes to the location when the root navigator has a current screen; nothing otherwise.
    virtual void navigate(const QString &location) = 0;
    // A warning toast at the top of the window for the duration.
    virtual void showWarnToast(const QString &text, std::chrono::milliseconds duration) = 0;
    // A success or failure toast of the window (the kind's own look and duration); none: skipped.
    virtual void showOkToast(const QString &) { }
    virtual void showFailToast(const QString &) { }
    // The loading overlay over the whole window, and its removal.
    virtual void showLoading() = 0;
    virtual void dismissLoading() = 0;
    // The back-end ended the session (401): whatever the screens show of it closes.
    virtual void sessionEnded() { }
};
