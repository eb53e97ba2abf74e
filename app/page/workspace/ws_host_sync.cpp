// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_host_sync.h"

#include "api/whatsapp_sync.h"
#include "websocket/ws_chat.h"

namespace WsHostSync {

namespace {

constexpr qint64 WeekSeconds = 604800;

} // namespace

QCoro::Task<> changeHost(qint64 device)
{
    WsChat::currentHostWsId.set(device);
    co_await Sync::syncAllContactByNumber(device, WeekSeconds);
    co_await Sync::syncAllChatGroupByNumber(device, WeekSeconds);
}

} // namespace WsHostSync
