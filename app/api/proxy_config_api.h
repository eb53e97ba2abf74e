// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace BrowserApi {

// The proxy core's configuration (YAML text) for a proxy, its pre-proxies ("" for none) and the
// two ports, made by the back-end for this computer's manager record; never from the cache.
// Without a stored phone or password: (false, "Login").
QCoro::Task<ApiValue<QString>> apiManagerProxyConfig(qint64 proxyId, QString preProxyIds, qint64 mixedPort,
                                                     qint64 controlPort);

} // namespace BrowserApi
