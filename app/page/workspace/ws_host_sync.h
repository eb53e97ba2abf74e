// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>

// The synchronisation of one WhatsApp account's contacts and groups.
namespace WsHostSync {

// Chooses the account (`current_host_ws_id`) and reads its contacts and groups, answered from the
// response cache while the last answer is younger than a week.
QCoro::Task<> changeHost(qint64 device);

// Reads the device's address book (a cache age of 0 reads it afresh) into the box `contact` and
// the lists `allContact:`, `wsContact:` and `nWsContact:`.
QCoro::Task<ApiResult> syncContacts(qint64 device, qint64 cacheAge);
// Reads the device's groups into the box `wsChatGroup` and the list `wsChatGroup:`, sorted.
QCoro::Task<ApiResult> syncGroups(qint64 device, qint64 cacheAge);

// The account's settings (`WsConfig`, box `wsConfig` under the number): with preferStored the
// stored record serves when there is one; otherwise it is read (cache age in seconds) and stored.
QCoro::Task<ApiResult> refreshConfig(QString number, qint64 cacheAge, bool preferStored);

} // namespace WsHostSync
