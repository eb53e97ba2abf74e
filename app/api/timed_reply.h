// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_exchange.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace Api {

// Waits for the reply under two time-outs: connecting may take connectTimeout; from the moment the
// request is out, the whole answer may take receiveTimeout. Gives the kind of the time-out
// that ended it (the reply is then aborted), or nothing when it finished on its own. A request
// with an empty body must be sent without a body device: Qt never reports one with an empty device
// as out.
QCoro::Task<std::optional<FailureKind>> finishWithin(QNetworkReply *reply, std::chrono::milliseconds connectTimeout,
                                                     std::chrono::milliseconds receiveTimeout);

// "The connection took longer than 6 s and was given up."
QString timeoutMessage(FailureKind kind, std::chrono::milliseconds limit);

// The failure of a reply that ended without an HTTP answer; Qt's text is masked, as it names the
// address.
Failure transportFailure(QNetworkReply *reply);

} // namespace Api
