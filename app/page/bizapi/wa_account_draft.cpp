// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_account_draft.h"

#include "api/bus_api_wa.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/sync.h"

WaAccountDraft::WaAccountDraft(std::optional<WaAccount> account)
    : m_account(std::move(account))
{
}

WaAccountDraft::~WaAccountDraft() = default;

WaAccount WaAccountDraft::record(const QString &name, const QString &originId, const QString &apikey,
                                 const QString &apipwd) const
{
    WaAccount account = m_account.value_or(WaAccount{});
    if (!m_account) {
        const std::optional<LoginModel> me = Settings::isOpen() ? Settings::user.find() : std::nullopt;
        account.uid = me ? me->id : 0;
    }
    account.name = name;
    account.originId = originId;
    account.apikey = apikey;
    account.apipwd = apipwd;
    return account;
}

QCoro::Task<ApiResult> WaAccountDraft::send(WaAccount sent)
{
    const std::weak_ptr<int> alive = m_alive;
    const bool registering = !m_account;
    const ApiResult answer = registering ? co_await BusApi::apiWaAccountAdd(sent) : co_await BusApi::apiWaAccountMod(sent);
    if (alive.expired() || !answer.ok)
        co_return answer;
    // The form stays open after a registration; the column lists the new account once the accounts
    // are read again. A changed account is read again by the form's opener once it has closed.
    if (registering)
        Sync::syncWsBusinessApiData(2);
    co_return answer;
}
