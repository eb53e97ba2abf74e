// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_sync.h"

#include "api/task_api.h"
#include "api/whatsapp_sync.h"
#include "generated/l10n.h"
#include "kit/toast/toasts.h"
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

QCoro::Task<> queueFor(QPointer<QWidget> screen, qint64 device, QString command, QString title)
{
    const ApiValue<qint64> queued = co_await queue(device, std::move(command), std::move(title));
    if (!screen)
        co_return;
    if (!queued.ok)
        Tools::showFailToast(queued.msg, {.context = screen});
    else if (screen->isVisible())
        Tools::showOkToast(S::c11(), {.context = screen});
}

} // namespace WsDeviceTasks
