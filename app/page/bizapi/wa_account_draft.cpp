// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_account_draft.h"

#include "api/bus_api_wa.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "waapi_store.h"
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
    QList<qint64> before;
    if (registering && Settings::isOpen())
        for (const WaAccount &stored : WaapiInbox::accounts())
            before << stored.id;
    const ApiResult answer = registering ? co_await BusApi::apiWaAccountAdd(sent) : co_await BusApi::apiWaAccountMod(sent);
    if (alive.expired() || !answer.ok)
        co_return answer;
    // The form stays open after a registration; the column lists the new account once the accounts
    // are read again. A changed account is read again by the form's opener once it has closed.
    if (registering)
        adoptRegistered(std::move(before), std::move(sent));
    co_return answer;
}

// The accounts read again; the one they list anew with the texts sent is the draft's from now on.
QCoro::Task<> WaAccountDraft::adoptRegistered(QList<qint64> before, WaAccount sent)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<WaAccount> read = co_await Sync::syncWsBusinessApiData(2);
    if (alive.expired() || !read.ok || m_account || !Settings::isOpen())
        co_return;
    for (const WaAccount &stored : WaapiInbox::accounts())
        if (!before.contains(stored.id) && stored.name == sent.name && stored.originId == sent.originId) {
            m_account = stored;
            co_return;
        }
}
