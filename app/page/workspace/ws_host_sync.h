// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

// Choosing the WhatsApp account the workspace shows.
namespace WsHostSync {

// Chooses the account (`current_host_ws_id`) and starts reading its contacts and its groups
// together through the shared synchronisations, answered from the response cache while the last
// answer is younger than a week; completes when both have ended. The account already chosen:
// nothing.
QCoro::Task<> changeHost(qint64 device);

} // namespace WsHostSync
