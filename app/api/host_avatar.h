// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>

namespace Avatars {

// Orders the browser device to read the account's profile picture again (device command 232 with
// the account number); the window shows "the task will be executed later" or the failure.
// Answers the order's result.
QCoro::Task<ApiValue<QString>> syncHostAvatar(qint64 deviceId, QString number);

} // namespace Avatars
