// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api.h"

#include "api_path.h"
#include "derr_ext.h"
#include "timed_reply.h"

#include "util/deployment.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

#include <chrono>
#include <memory>

namespace BusApi {
namespace {

using namespace std::chrono_literals;

ApiValue<bool> failed(const Api::Failure &failure)
{
    return {false, DerrExt::description(failure), false};
}

} // namespace

QCoro::Task<ApiValue<bool>> apiCheckFacebookLive(QString facebookId, QString proxy)
{
    // A client of its own: none of the back-end's address, headers, token or cache belongs here.
    // Deleted later, not here: this coroutine may resume from inside the reply's own signal.
    std::unique_ptr<QNetworkAccessManager, void (*)(QObject *)> network(new QNetworkAccessManager,
                                                                        [](QObject *o) { o->deleteLater(); });
    if (!proxy.isEmpty()) {
        const QString host = proxy.section(QLatin1Char(':'), 0, -2);
        bool ok = false;
        const uint port = proxy.section(QLatin1Char(':'), -1).toUInt(&ok);
        if (host.isEmpty() || !ok || port == 0 || port > 65535)
            co_return failed({Api::FailureKind::Unknown,
                              QStringLiteral("The proxy address \"%1\" is not host:port.").arg(proxy), {}, {}, {}});
        network->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port)));
    } else {
        network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    // The id is an outside value: encoded, it stays one path segment.
    QUrl url(Deployment::current().graphHost + Api::path("", facebookId) + QStringLiteral("/picture"));
    url.setQuery(QUrlQuery{{QStringLiteral("type"), QStringLiteral("normal")}});
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);

    const auto timedOut = co_await Api::finishWithin(reply, 8s, 6s);
    if (timedOut)
        co_return failed({*timedOut, Api::timeoutMessage(*timedOut, *timedOut == Api::FailureKind::ConnectionTimeout ? 8s : 6s),
                          {}, {}, {}});
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return failed(Api::transportFailure(reply));
    if (status.toInt() < 200 || status.toInt() >= 300)
        co_return failed({Api::FailureKind::BadResponse,
                          QStringLiteral("The picture address answered with status %1.").arg(status.toInt()), {},
                          status.toInt(), reply->readAll()});
    // A live account's picture ends at a 100x100 image; a closed one at a placeholder.
    co_return ApiValue<bool>{true, QStringLiteral("succ"), reply->url().toString().contains(QLatin1String("100x100"))};
}

} // namespace BusApi
