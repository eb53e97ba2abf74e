// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>

// What the website and direct-message inbox columns ask of the back-end, without a window. Each
// call keeps what it needs in its own frame and finishes what must follow it (the choice of the
// visitor taken, the device's stored record) whatever becomes of the screen that started it.
namespace WebsiteVisitors {

// Takes the visitor (then chooses it and drops it from the waiting queue), or lets it go (then
// chooses it); the visitor's new state comes with the channel's update.
QCoro::Task<ApiResult> serve(qint64 visitorId, bool take);
QCoro::Task<ApiResult> changeTag(qint64 visitorId, QString tag);
// Reads the visitor's messages again.
QCoro::Task<ApiResult> syncTalk(qint64 visitorId);
// Reads the site's visitors again (answers up to 2 s old may serve).
QCoro::Task<ApiResult> reload(qint64 siteId);
// Reads the company's sites again (answers up to `cacheAge` seconds old may serve).
QCoro::Task<ApiResult> reloadSites(qint64 cacheAge);

} // namespace WebsiteVisitors

namespace DmDevices {

// Turns the device's message reading on or off; the device's stored record keeps the new value.
QCoro::Task<ApiResult> toggleReading(qint64 deviceId, bool on);

} // namespace DmDevices
