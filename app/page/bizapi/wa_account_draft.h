// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The account a registration or settings form sends, without a window. Its four texts go as typed
// (nothing trimmed, an empty text as it is), over the given account's id, owner and time when it
// changes one, or with the signed-in user as owner when it registers one. A registration that went
// through brings the stored accounts up to date (2 s) without waiting for it, and once they list
// the new account the draft changes that one: a second Submit does not register it twice. A send
// whose draft was deleted meanwhile changes nothing more.
class WaAccountDraft
{
public:
    explicit WaAccountDraft(std::optional<WaAccount> account = std::nullopt);
    ~WaAccountDraft();

    // The account being changed; none while the draft registers one.
    const std::optional<WaAccount> &account() const { return m_account; }
    bool registers() const { return !m_account; }

    WaAccount record(const QString &name, const QString &originId, const QString &apikey, const QString &apipwd) const;
    QCoro::Task<ApiResult> send(WaAccount sent);

private:
    QCoro::Task<> adoptRegistered(QList<qint64> before, WaAccount sent);

    std::optional<WaAccount> m_account;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
