// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_ip_request.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace Tools {
namespace {

// Fetches a URL and gives its body or an error text as a LanAnswer. The requests share one
// manager, made on first use, never deleted and set to use no proxy. It belongs to the thread that
// made it, so lanGet() has to be called from that thread.
QNetworkAccessManager &network()
{
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager;
        m->setProxy(QNetworkProxy::NoProxy);
        return m;
    }();
    return *manager;
}

} // namespace

QCoro::Task<LanAnswer> lanGet(QUrl url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    std::unique_ptr<QNetworkReply> reply(network().get(request));
    co_await qCoro(reply.get()).waitForFinished();
    LanAnswer answer;
    // An HTTP error status such as 404 ends here too, without its body.
    if (reply->error() != QNetworkReply::NoError) {
        answer.error = reply->errorString();
        co_return answer;
    }
    answer.ok = true;
    answer.body = reply->readAll();
    co_return answer;
}

} // namespace Tools
