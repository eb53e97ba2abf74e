// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/browser_model.h"
#include "model/browser_send_data.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

// The back-end's calls on browser devices (the proxy core's configuration is in proxy_config_api.h).
namespace BrowserApi {

// The start and stop of a device hosted on another computer wait this long for the answer.
inline constexpr std::chrono::seconds RemoteLaunchTimeout{360};

QCoro::Task<ApiPage<BrowserModel>> apiBrowserList(qint64 cTime);
QCoro::Task<ApiValue<QList<BrowserModel>>> apiBrowsers(QList<qint64> ids);
// One device as the back-end has it; an answer younger than cTime seconds comes from the cache
// (none: always asked afresh).
QCoro::Task<ApiValue<std::optional<BrowserModel>>> apiBrowserInfo(qint64 id, std::optional<qint64> cTime = std::nullopt);
QCoro::Task<ApiValue<QString>> apiBrowserCmdTask(BrowserSendData data);
// The new device's id on success.
QCoro::Task<ApiValue<qint64>> apiBrowserAdd(BrowserModel device);
QCoro::Task<ApiResult> apiBrowserChange(BrowserModel device);
QCoro::Task<ApiResult> apiBrowserClean(qint64 deviceId);
QCoro::Task<ApiResult> apiBrowserCleanIm(qint64 deviceId);
// The cookies as text; "" on failure.
QCoro::Task<ApiValue<QString>> apiBrowserCookie(qint64 deviceId);
QCoro::Task<ApiResult> apiBrowserLocation(qint64 deviceId, QString location);
QCoro::Task<ApiResult> apiBrowserDelete(qint64 deviceId);

// A device hosted elsewhere is started and stopped by its own computer, through the back-end.
QCoro::Task<ApiResult> apiBrowserStart(QString uuid, std::chrono::milliseconds timeout = RemoteLaunchTimeout);
QCoro::Task<ApiResult> apiBrowserStop(QString uuid, std::chrono::milliseconds timeout = RemoteLaunchTimeout);
// Tells the back-end which devices have their profile on the computer of the manager record.
QCoro::Task<ApiResult> apiBrowserManagerUpdate(qint64 managerId, QList<qint64> ids);
// Marks the device offline; callers do not wait for it.
QCoro::Task<ApiResult> apiBrowserDisonline(qint64 deviceId);

} // namespace BrowserApi
