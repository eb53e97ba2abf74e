// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace Tools {

struct LanAnswer
{
    bool ok = false; // a 2xx answer came in time
    QByteArray body;
    QString error;
};

// The access manager for this computer and the local network (helpers, boxes): a system proxy
// never sees these requests.
QNetworkAccessManager &lanNetwork();

// GET on this computer or the local network, never through a system proxy; failures and time-outs
// come back in the answer.
QCoro::Task<LanAnswer> lanGet(QUrl url, std::chrono::milliseconds timeout);
// The same request, for callers that take the answer through the reply's finished signal.
QNetworkReply *lanRequest(const QUrl &url, std::chrono::milliseconds timeout);

} // namespace Tools
