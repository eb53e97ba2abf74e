// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/browser_risk_model.h"

#include <QCoro/QCoroTask>

// The per-device switches and risk limits. The task-run switches also set `taskRun` on the device
// record held in the box `browser` or `android` once the back-end took the change; a device the
// box does not hold is left alone.
namespace ImApi {

QCoro::Task<ApiResult> apiBrowserTaskRunToggle(qint64 browserId, bool on);
QCoro::Task<ApiResult> apiAndroidTaskRunToggle(qint64 phoneId, bool on);
// Switches task running on for every listed device.
QCoro::Task<ApiResult> apiBrowserTaskRunMutiToggle(QList<qint64> browserIds);
QCoro::Task<ApiResult> apiAndroidTaskRunMutiToggle(QList<qint64> phoneIds);
// The number of this browser's actions the risk limits blocked (cached 3 s).
QCoro::Task<ApiValue<qint64>> apiBrowserRiskBlockNum(qint64 browserId);
QCoro::Task<ApiResult> apiBrowserRiskBlockConfigUpdate(qint64 browserId, BrowserRiskConfigModel limits);
// How often, in seconds, the browser reads its private messages.
QCoro::Task<ApiResult> apiBrowserMsgDuringMod(qint64 browserId, qint64 seconds);
QCoro::Task<ApiResult> apiBrowserMsgToggle(qint64 browserId, bool on);

} // namespace ImApi
