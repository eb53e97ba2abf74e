// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"

namespace WorkspaceTest {

// A device as the account column reads it: its platform target, nick, account and name, whether it
// is online, and the uuid "u-<id>".
inline BrowserModel hostDevice(qint64 id, qint64 target, const char *nick, const char *account, const char *name,
                               bool online = false)
{
    BrowserModel d;
    d.id = id;
    d.target = target;
    d.nick = QString::fromUtf8(nick);
    d.account = QString::fromUtf8(account);
    d.name = QString::fromUtf8(name);
    d.uuid = QStringLiteral("u-%1").arg(id);
    d.isOnline = online;
    return d;
}

} // namespace WorkspaceTest
