// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

// The error text of a failed exchange, as calls return it and screens show it.
namespace DerrExt {

// The back-end's own `msg` when the failure carries an envelope body; the client's message when
// it carries another body; otherwise the full description. Never holds a token or digest.
QString errMessage(const Api::Failure &failure);

// "ApiFailure [<kind>]: <message>", then "\nError: <error>" when a lower-level error is wrapped.
QString description(const Api::Failure &failure);

} // namespace DerrExt
