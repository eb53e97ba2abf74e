// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "local_ip_request.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <memory>

namespace Tools {

QNetworkAccessManager &lanNetwork()
{
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager;
        m->setProxy(QNetworkProxy::NoProxy);
        return m;
    }();
    return *manager;
}

QNetworkReply *lanRequest(const QUrl &url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    return lanNetwork().get(request);
}

QCoro::Task<LanAnswer> lanGet(QUrl url, std::chrono::milliseconds timeout)
{
    std::unique_ptr<QNetworkReply> reply(lanRequest(url, timeout));
    co_await qCoro(reply.get()).waitForFinished();
    LanAnswer answer;
    if (reply->error() != QNetworkReply::NoError) {
        answer.error = reply->errorString();
        co_return answer;
    }
    answer.ok = true;
    answer.body = reply->readAll();
    co_return answer;
}

} // namespace Tools
