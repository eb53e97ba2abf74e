// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

namespace TaskScreens {

// Runs a back-end call under the loading overlay of the screen and tells its answer in a toast
// over it: the back-end's message, or the failure's. Answers true when the call succeeded and the
// screen is still there; a screen closed meanwhile hears nothing and must touch nothing of its own.
QCoro::Task<bool> callThenToast(QPointer<QWidget> screen, std::function<QCoro::Task<ApiResult>()> call);

} // namespace TaskScreens
