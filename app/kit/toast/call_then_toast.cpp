// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "call_then_toast.h"

#include "generated/l10n.h"
#include "toasts.h"

namespace CallToast {
namespace Detail {

void begin(QWidget *screen, const Options &options)
{
    if (options.overlay && screen)
        Tools::showLoading({.context = screen, .sec = options.overlaySeconds});
}

bool end(const QPointer<QWidget> &screen, bool ok, const QString &message, const Options &options)
{
    // The overlay covers the window, not the screen: it goes even when the screen has gone.
    if (options.overlay)
        Tools::dismissLoading();
    if (!screen)
        return false;
    const Tools::ToastOptions where{.context = screen};
    const Toast kind = ok ? options.onOk : options.onFail;
    QString text = ok && options.okText ? options.okText() : message;
    if (!ok && text.isEmpty())
        text = S::fail(); // a failure never shows an empty toast
    switch (kind) {
    case Toast::None:
        break;
    case Toast::Ok:
        Tools::showOkToast(text, where);
        break;
    case Toast::Info:
        Tools::showInfoToast(text, where);
        break;
    case Toast::Warn:
        Tools::showWarnToast(text, where);
        break;
    case Toast::Fail:
        Tools::showFailToast(text, where);
        break;
    }
    return true;
}

} // namespace Detail

} // namespace CallToast

namespace TaskScreens {

QCoro::Task<bool> callThenToast(QPointer<QWidget> screen, std::function<QCoro::Task<ApiResult>()> call)
{
    co_return co_await CallToast::run(screen.data(), std::move(call));
}

} // namespace TaskScreens
