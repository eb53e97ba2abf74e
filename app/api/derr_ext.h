// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

#include <exception>
#include <functional>

// The error text of a failed exchange, as calls return it and screens show it.
namespace DerrExt {

// The text a person is shown: the back-end's own `msg` when the failure carries an envelope body;
// otherwise a sentence in the interface language for the kind of failure. The technical detail is
// in description(), which goes to the log only. Never holds a token or digest.
QString errMessage(const Api::Failure &failure);

// The text a person was shown as a maker for a screen that keeps it shown: one of the client's own
// sentences above is made again in the language of the moment; any other text (the back-end's
// own) stays as it is.
std::function<QString()> remade(const QString &message);

// "ApiFailure [<kind>]: <message>", then "\nError: <error>" when a lower-level error is wrapped.
// For the log.
QString description(const Api::Failure &failure);

} // namespace DerrExt

namespace Api {

// The failure text of an answer of another shape than the call reads: a sentence in the interface
// language for the operator; what did not fit (record names and the like) goes to the log.
QString unreadable(const std::exception &e);

} // namespace Api
