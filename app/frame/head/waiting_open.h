// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "websocket/waiting_queue.h"

#include <QCoro/QCoroTask>

#include <functional>

// A click on a waiting chat: writes the selection keys the workspace screens listen to, takes the
// entry off the queue (a website visitor whom no seat serves stays) and opens the workspace.
namespace WaitingOpen {

// `shown` answers whether the strip is still on screen: the direct-message, website and Business
// API forms wait for writes and open the workspace only then.
QCoro::Task<> open(WaitingQueue::Item item, std::function<bool()> shown);

// The settings value a direct-message device's platform shows in `imPlatform` ("facebook", ...).
QString imPlatformOf(qint64 target);

} // namespace WaitingOpen
