// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QString>

// Start and stop of a browser device: here when this computer hosts its launch profile, else
// through the back-end, which passes the order to the computer that does.
namespace BrowserExt {

// True when box `fbrowser` holds a launch profile under the device's uuid.
bool isLocal(const BrowserModel &device);

// With checkRun and the task switch on: refused ("turn off the task execution switch first").
// A local profile takes the device's id and index, then launches; otherwise the back-end is asked
// to start it. (true, "Success") or (false, the reason).
QCoro::Task<ApiResult> launchBrowser(BrowserModel device, bool checkRun = true);
// Stops the local profile, or asks the back-end to stop the device: (true, "Success"), or the
// back-end's refusal. Then marks the device offline (and reads its record again after that)
// without waiting for it.
QCoro::Task<ApiResult> stopBrowser(BrowserModel device);

// The manager channel's orders for a profile hosted here, by uuid; a uuid this computer holds no
// profile of is refused ("The device is not on this machine") and nothing is touched.
QCoro::Task<ApiResult> launchLocal(QString uuid);
QCoro::Task<ApiResult> stopLocal(QString uuid);
QCoro::Task<ApiResult> resetLocal(QString uuid);

} // namespace BrowserExt
