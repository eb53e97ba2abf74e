// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

#include <exception>

// The error text of a failed exchange, as calls return it and screens show it.
namespace DerrExt {

// The text a person is shown: the back-end's own `msg` when the failure carries an envelope body;
// otherwise a sentence in the interface language for the kind of failure. The technical detail is
// in description(), which goes to the log only. Never holds a token or digest.
QString errMessage(const Api::Failure &failure);

// "ApiFailure [<kind>]: <message>", then "\nError: <error>" when a lower-level error is wrapped.
// For the log.
QString description(const Api::Failure &failure);

} // namespace DerrExt

namespace Api {

// The failure text of an answer of another shape than the call reads: a sentence in the interface
// language for the operator; what did not fit (record names and the like) goes to the log.
QString unreadable(const std::exception &e);

} // namespace Api
