// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_account_info_state.h"

#include "api/browser_api.h"

namespace {

// The device commands of the read and of the robot's wake-up.
constexpr qint64 ReadAccountCommand = 243;
constexpr qint64 WakeCommand = 202;

} // namespace

WsAccountInfoState::WsAccountInfoState(qint64 device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
}

QCoro::Task<ApiResult> WsAccountInfoState::readAgain() const
{
    // The device is read now: the panel may close while the back-end answers.
    const qint64 device = m_device;
    BrowserSendData read;
    read.deviceId = device;
    read.cmd = ReadAccountCommand;
    const ApiValue<QString> sent = co_await BrowserApi::apiBrowserCmdTask(read);
    if (sent.ok) {
        BrowserSendData wake;
        wake.deviceId = device;
        wake.cmd = WakeCommand;
        BrowserApi::apiBrowserCmdTask(wake);
    }
    co_return ApiResult{sent.ok, sent.msg};
}
