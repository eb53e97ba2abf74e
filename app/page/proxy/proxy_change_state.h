// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_model.h"

#include <optional>

// The working record of the proxy editor page and the rules of its Submit.
class ProxyChangeState
{
public:
    // A new proxy starts as an empty Socks5 of the owner; a change works on a copy of the record.
    ProxyChangeState(bool isNew, const std::optional<ProxyModel> &proxy, qint64 ownerId);

    const ProxyModel &working() const { return m_working; }
    bool isNew() const { return m_new; }

    // A form handed back its entry.
    void formChanged(qint64 kind, const QString &name, const QString &entryText);
    // Another kind was chosen: the entry text stays, and so does the name it holds.
    void kindChanged(qint64 kind);

    enum class Refusal { None, UnknownKind, NoEntry };
    // The record to send, its "type" set to the kind's core word; nothing, with the reason, when
    // the kind is outside the table or no entry was made yet.
    std::optional<ProxyModel> prepared(Refusal &why) const;

private:
    ProxyModel m_working;
    bool m_new = true;
};
