// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_sync.h"

#include "api/task_api.h"
#include "api/whatsapp_sync.h"
#include "websocket/ws_chat.h"

namespace WsHostSync {

namespace {

constexpr qint64 WeekSeconds = 604800;

} // namespace

QCoro::Task<> changeHost(qint64 device)
{
    if (WsChat::currentHostWsId.get() == device)
        co_return;
    WsChat::currentHostWsId.set(device);
    // Both start at once; a caller that awaits the change waits for both.
    QCoro::Task<ApiResult> contacts = Sync::syncAllContactByNumber(device, WeekSeconds);
    QCoro::Task<ApiResult> groups = Sync::syncAllChatGroupByNumber(device, WeekSeconds);
    co_await std::move(contacts);
    co_await std::move(groups);
}

} // namespace WsHostSync

namespace WsDeviceTasks {

QCoro::Task<ApiValue<qint64>> queue(qint64 device, QString command, QString title, QString config)
{
    return TaskApi::apiDezeTaskQuickAddBrowser(device, std::move(config), std::move(command), std::move(title));
}

} // namespace WsDeviceTasks
