// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>

#include <functional>

// The WhatsApp contacts and groups of a browser device, in the boxes `contact` and `wsChatGroup`.
//
// Freshness: cTime is the age of a copy the caller accepts, as for the response cache. A device's
// list stored no longer than cTime seconds ago is not read or written again (0 always reads it);
// the time it was stored is kept beside the cached answers and goes with them. A call made while
// the same list is being read, with an age it accepts, waits for that read. The records reach the
// store at once and its file off the window's thread.
namespace Sync {

// Stores each contact under "<device id>:<number>" and lists the keys: registered on WhatsApp
// ("wsContact:<id>"), the others ("nWsContact:<id>") and both ("allContact:<id>"), each sorted and
// written only when it changed. A failure changes nothing.
QCoro::Task<ApiResult> syncAllContactByNumber(qint64 deviceId, qint64 cTime);
// Stores each group under "<device id>:g_<group id>" (groups no longer listed stay) and lists the
// keys, sorted, under "wsChatGroup:<id>" when they changed. A failure changes nothing.
QCoro::Task<ApiResult> syncAllChatGroupByNumber(qint64 deviceId, qint64 cTime);

// The same for every WhatsApp device of `BrowserIds` (target 1 or 14), taken in that order, at
// most MaxDevicesAtOnce read at a time (as many as the client opens connections to one host); a
// device that fails is skipped. Ends when every device's sync has.
inline constexpr int MaxDevicesAtOnce = 6;
QCoro::Task<> syncAllWsContact(qint64 cTime);
QCoro::Task<> syncAllWsChatGroup(qint64 cTime);
// What both run: syncOne for every device, taken in their order, at most MaxDevicesAtOnce at a
// time; ends when every one has.
QCoro::Task<> syncEach(QList<qint64> devices, std::function<QCoro::Task<ApiResult>(qint64)> syncOne);

} // namespace Sync
