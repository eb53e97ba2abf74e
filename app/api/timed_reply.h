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

// The limits of a call to a service other than the back-end.
struct ServiceLimits
{
    std::chrono::milliseconds connect;
    std::chrono::milliseconds receive;
    std::optional<qint64> maxBytes = std::nullopt; // none: the answer is read whatever its size
};

// How a call to a service other than the back-end ended: its body, or its failure.
struct ServiceReply
{
    std::optional<Failure> failure; // none: the service answered with a status in 2xx
    QByteArray body;
    bool network = false; // the failure is the network's: the reply ended without an HTTP answer
};

// Waits for a reply of such a service under the limits and reads it as they all are read: an
// answer larger than maxBytes ("The answer is larger than N bytes and was given up."), a time-out,
// a reply without an HTTP answer (transportFailure) and a status outside 2xx ("The <service>
// answered with status N.", with the status and the body) are failures; else the body. Call it
// as soon as the request is sent: the size limit must see the reply's first bytes.
QCoro::Task<ServiceReply> readServiceReply(QNetworkReply *reply, ServiceLimits limits, QString service);

// The text of a failed call as the tools show it: the network's failure in the interface language
// (DerrExt::errMessage), the others as the client words them.
QString serviceFailureText(const ServiceReply &reply);

} // namespace Api
