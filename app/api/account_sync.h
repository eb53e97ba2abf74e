// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>

// The account synchronisations that sign-in and sign-out run.
namespace AccountSync {

// Stores the parent company under `parent` when the signed-in company has one; deletes `parent`
// when nobody is signed in or there is none. Failures are logged, never thrown.
QCoro::Task<> syncParentInfo();

// Sends this user's chat-list settings (muted, pinned and listed chats, the device chat lists) to
// the back-end, so they follow the user to another computer.
QCoro::Task<ApiResult> uploadBusConfig();

} // namespace AccountSync
