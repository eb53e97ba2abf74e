// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

// Choosing the WhatsApp account the workspace shows.
namespace WsHostSync {

// Chooses the account (`current_host_ws_id`) and reads its contacts, then its groups, through the
// shared synchronisations; answered from the response cache while the last answer is younger than
// a week.
QCoro::Task<> changeHost(qint64 device);

} // namespace WsHostSync
