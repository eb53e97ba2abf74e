// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/proxy_model.h"

// An HTTP proxy of that name on a loopback port nothing listens on.
inline ProxyModel loopbackProxy(const QString &name)
{
    ProxyModel p;
    p.name = name;
    p.ptype = 1;
    p.content = QStringLiteral(R"({"name":"%1","type":"http","server":"127.0.0.1","port":1})").arg(name);
    return p;
}
