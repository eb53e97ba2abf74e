// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/android_model.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace AndroidExt {

struct ProxyIpOptions
{
    // How long the core is given to start before the look-up, told the port the look-up goes
    // through (2 s in the product).
    std::function<QCoro::Task<>(int port)> settle;
};

// Which public address the phone's proxy leads to: for a phone with a proxy a throw-away proxy core
// runs on this computer with the phone's configuration (checked to keep its controller on
// 127.0.0.1, written private and removed afterwards, the core started with an argument list), and
// the geolocation is asked through it; without a proxy, directly. The value is the `ip` text.
QCoro::Task<ApiValue<QString>> findProxyIp(AndroidModel phone, ProxyIpOptions options = {});

} // namespace AndroidExt
