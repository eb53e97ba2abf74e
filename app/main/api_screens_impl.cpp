// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_screens_impl.h"

#include "kit/toast/toasts.h"
#include "page/routes/navigation.h"
#include "service/session.h"

void ApiScreensImpl::navigate(const QString &location)
{
    Navigation::go(location);
}

void ApiScreensImpl::showWarnToast(const QString &text, std::chrono::milliseconds duration)
{
    Tools::showWarnToast(text, {nullptr, duration, Tools::ToastGravity::Top});
}

void ApiScreensImpl::showOkToast(const QString &text)
{
    Tools::showOkToast(text);
}

void ApiScreensImpl::showFailToast(const QString &text)
{
    Tools::showFailToast(text);
}

void ApiScreensImpl::showLoading()
{
    Tools::showLoading();
}

void ApiScreensImpl::dismissLoading()
{
    Tools::dismissLoading();
}

void ApiScreensImpl::sessionEnded()
{
    Session::instance().end();
}
