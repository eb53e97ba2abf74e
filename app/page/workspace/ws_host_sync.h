// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

// Choosing a WhatsApp account for the inbox.
namespace WsHostSync {

// Stores the account as the chosen one and reads its contacts and groups (answered from the
// response cache while the last answer is younger than seven days). The contact lists are written
// only when they changed, so the views that follow them rebuild only then.
QCoro::Task<> changeHost(qint64 device);

} // namespace WsHostSync
