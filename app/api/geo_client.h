// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>

#include <chrono>

// The IP-geolocation lookup: a client of its own for each request (no back-end base address,
// headers, token, cache or sign-out rule), directly or through a device's HTTP proxy.
namespace GeoClient {

// The service key, a setting whose default is the key the product was delivered with. It is a
// secret: it never reaches the log or a shown text.
inline const Settings::Key<QString> apiKey{QStringLiteral("geo_api_key"),
                                           QStringLiteral("5c1e08b7d2f94a63b0e7c9d18a4f2b06"), Settings::Secret};

struct Timeouts
{
    std::chrono::milliseconds connect{8000};
    std::chrono::milliseconds receive{6000};
};
void setTimeoutsForTest(Timeouts timeouts);

// GET <geolocation host>/ipgeo?apiKey=<key>. The proxy is "host:port" or empty for none. Gives
// true, "succ" and the answer object; or false with the full description as message and payload.
QCoro::Task<ApiValue<QJsonValue>> lookUp(QString proxy);

} // namespace GeoClient
