// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "control_pand_state.h"

#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/toast/toasts.h"
#include "service/launcher/browser_device_sync.h"

#include <QPointer>
#include <QWidget>

ControlPandState::ControlPandState(QWidget *context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
}

const QList<qint64> &ControlPandState::intervals()
{
    static const QList<qint64> seconds{120, 300, 600, 1200, 3600, 86400};
    return seconds;
}

QCoro::Task<> ControlPandState::runSwitch(Operation operation, Refresh refresh)
{
    QPointer<ControlPandState> self(this);
    Tools::showLoading({m_context});
    const ApiResult result = co_await operation();
    if (!result.ok) {
        Tools::dismissLoading();
        if (self)
            Q_EMIT self->failed(result.msg);
        co_return;
    }
    // What the switch changed shows in the device lists; their results are not looked at.
    constexpr qint64 ListAge = 3;
    if (refresh != Refresh::None)
        co_await Sync::syncAllBrowserDevice(ListAge);
    if (refresh == Refresh::BrowsersAndPhones)
        co_await AndroidSync::syncAllAndroidDevice(ListAge);
    Tools::dismissLoading();
    if (self)
        Q_EMIT self->closeRequested();
}

QCoro::Task<> ControlPandState::runJob(Operation operation, JobReport report)
{
    QPointer<ControlPandState> self(this);
    Tools::showLoading({m_context});
    const ApiResult result = co_await operation();
    Tools::dismissLoading();
    if (!self)
        co_return;
    if (!result.ok) {
        Q_EMIT self->failed(result.msg);
        co_return;
    }
    if (report == JobReport::TaskQueued)
        Q_EMIT self->succeeded(S::c11());
    Q_EMIT self->succeeded(S::success());
}
