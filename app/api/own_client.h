// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

#include <QNetworkAccessManager>

#include <memory>
#include <variant>

// A network client of its own for the outside services (geolocation, profile pictures): none of
// the back-end's address, headers, token or cache belongs there.
namespace Api {

// Deleted later, not at once: a coroutine using it may resume from inside a reply's own signal.
using OwnClient = std::unique_ptr<QNetworkAccessManager, void (*)(QObject *)>;

// A client going directly (empty proxy) or through the HTTP proxy "host:port"; a failure naming
// the text when it is not host:port.
std::variant<OwnClient, Failure> ownClient(const QString &proxy);

} // namespace Api
