// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "call_then_toast.h"

#include "toasts.h"

namespace TaskScreens {

QCoro::Task<bool> callThenToast(QPointer<QWidget> screen, std::function<QCoro::Task<ApiResult>()> call)
{
    Tools::showLoading({.context = screen});
    const ApiResult result = co_await call();
    Tools::dismissLoading();
    if (!screen)
        co_return false;
    if (!result.ok) {
        Tools::showFailToast(result.msg, {.context = screen});
        co_return false;
    }
    Tools::showOkToast(result.msg, {.context = screen});
    co_return true;
}

} // namespace TaskScreens
