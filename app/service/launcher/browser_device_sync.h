// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>

// The company's browser devices in the box `browser` and their order under `BrowserIds`.
namespace Sync {

// "name": by platform, then name (code-unit order); "time": by platform, then id.
inline const Settings::Key<QString> browserSortSel{QStringLiteral("browser_sort_sel"), QStringLiteral("name")};

// The devices in list order with `index` numbered from 0.
QList<BrowserModel> sortBrowserDevices(QList<BrowserModel> devices, const QString &sortSel);

// Fetches every device (answers up to cacheSeconds old may come from the response cache), sorts
// them, brings each local profile's proxies in step, refills the box and writes `BrowserIds` only
// when the order changed. A failure changes nothing, nor does an answer that lands after one asked
// later.
QCoro::Task<ApiResult> syncAllBrowserDevice(qint64 cacheSeconds);

// Re-reads one device into the box, keeping its place in the list, and nothing more: after a start
// or a stop the screens that show the device follow its new state. Id 0 or a failure does nothing.
QCoro::Task<> reloadDevice(qint64 id);

// Re-reads one device into the box, keeping its place in the list; aligns the local profile's
// proxies and stops its proxy core once the device went offline. Id 0 does nothing.
QCoro::Task<> browserChange(qint64 id, qint64 cacheSeconds);

} // namespace Sync
