// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/company_config_model.h"
#include "model/contact_group_model.h"
#include "model/ftag_model.h"
#include "model/label_model.h"
#include "model/proxy_model.h"
#include "model/wa_api_model.h"
#include "model/website_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// Synchronisations that refresh local boxes and settings from the back-end.
namespace Sync {

// Deletes the local chat histories (`chat_history`, `chat_group_history`).
QCoro::Task<> cleanHistory();

// Starts, without waiting and in this order, the nine synchronisations that follow a successful
// sign-in: browser devices (30 s), chat lists, company settings (5 s), contact categories (300 s),
// websites (10 s), Business API accounts (10 s), device labels, proxy groups (20 s), file tags
// (20 s). sameAccount: the account signed in here before (see refreshBusConfig).
void afterSignIn(bool sameAccount = false);
// How many of those synchronisations have not ended yet.
int afterSignInRunning();

// Replaces the box `contactCategory` with the company's categories and returns them; on failure
// returns none and leaves the box alone. An answer that lands after one asked later leaves the box
// too and returns what it holds.
QCoro::Task<QList<ContactGroupModel>> syncContactGroupType(qint64 cTime);
// The company's websites (stored by the list call).
QCoro::Task<ApiValue<QList<WebsiteModel>>> syncWebsiteData(qint64 cTime);
// The Business API accounts, then all their templates (also when the accounts failed); the
// accounts' result.
QCoro::Task<ApiPage<WaAccount>> syncWsBusinessApiData(qint64 cTime);
// The device labels into the box `label` (answers up to 20 s old may serve).
QCoro::Task<ApiPage<LabelModel>> syncLabelData();
// The proxy groups into the box `proxyGroup` (first 1,000).
QCoro::Task<ApiPage<ProxyGroupModel>> syncProxyGroupData(qint64 cTime);
// The file tags into the box `ftag` (first 1,000); on failure the box stays.
QCoro::Task<ApiPage<FtagModel>> syncFtagData(qint64 cTime);

// Reports to the back-end which of the signed-in user's devices have their local profile on this
// computer, under this computer's manager record. Nothing without a user or such a record.
QCoro::Task<> updateAllBrowserManager();

// Stores the company settings under `company_config`; logs a failure and returns nothing.
QCoro::Task<std::optional<CompanyConfigModel>> refreshCompanyConfig(qint64 cTime);

// Brings the chat-list settings (muted, pinned, listed chats and the per-device lists) in step
// with the back-end; logs a failure and changes nothing. The back-end's copy is only as new as
// the last sign-out: with keepLocal (the same account signing in again, after a session that may
// have ended without signing out) every list kept here stays and gains the back-end's other
// entries; otherwise the back-end's lists replace them.
QCoro::Task<> refreshBusConfig(bool keepLocal = false);

// Refills the box `manager` with this account's device-manager computers and stores their sorted
// ids under `ManagerIds`; on failure, or when a list asked later landed first, nothing changes.
QCoro::Task<ApiResult> syncAllManagerDevice();

// The account's WhatsApp settings: with preferLocal and a record stored in the box `wsConfig` that
// record, else fetched and stored. None when the call fails or its answer cannot be read (the
// stored record stays).
QCoro::Task<std::optional<WsConfig>> refreshConfig(QString number, qint64 cTime, bool preferLocal);

// A Business API chat: with useCache and messages already listed, only their translations are
// asked for; else the messages are fetched into the box `waMsg` and their ids listed under
// "wa_msg_<contact id>" in the answer's order, then the translations are asked for.
QCoro::Task<ApiResult> refreshWaChatHistory(qint64 contactId, bool useCache, qint64 cTime);

} // namespace Sync
