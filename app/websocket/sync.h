// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_config_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// Synchronisations that refresh local boxes and settings from the back-end.
namespace Sync {

// Deletes the local chat histories (`chat_history`, `chat_group_history`).
QCoro::Task<> cleanHistory();

// Starts, without waiting, the synchronisations that follow a successful sign-in.
void afterSignIn();

// Stores the company settings under `company_config`; logs a failure and returns nothing.
QCoro::Task<std::optional<CompanyConfigModel>> refreshCompanyConfig(qint64 cTime);

// Brings the chat-list settings (muted, pinned, listed chats and the per-device lists) in step
// with the back-end; logs a failure and changes nothing.
QCoro::Task<> refreshBusConfig();

// Refills the box `manager` with this account's device-manager computers and stores their sorted
// ids under `ManagerIds`; on failure nothing changes.
QCoro::Task<ApiResult> syncAllManagerDevice();

} // namespace Sync
