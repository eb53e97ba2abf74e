// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_screens.h"

// How the back-end client reaches the screens: the router and the shared toasts and overlay.
class ApiScreensImpl : public ApiScreens
{
public:
    void navigate(const QString &location) override;
    void showWarnToast(const QString &text, std::chrono::milliseconds duration) override;
    void showOkToast(const QString &text) override;
    void showFailToast(const QString &text) override;
    void showLoading() override;
    void dismissLoading() override;
    void sessionEnded() override;
};
