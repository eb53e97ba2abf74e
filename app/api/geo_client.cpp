// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "geo_client.h"

#include "derr_ext.h"
#include "timed_reply.h"

#include "util/deployment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>

namespace GeoClient {
namespace {

Timeouts &timeouts()
{
    static Timeouts t;
    return t;
}

ApiValue<QJsonValue> failed(const Api::Failure &failure)
{
    const QString text = DerrExt::description(failure);
    return {false, text, text};
}

} // namespace

void setTimeoutsForTest(Timeouts t)
{
    timeouts() = t;
}

QCoro::Task<ApiValue<QJsonValue>> lookUp(QString proxy)
{
    // Deleted later, not here: this coroutine may resume from inside the reply's own signal.
    std::unique_ptr<QNetworkAccessManager, void (*)(QObject *)> network(new QNetworkAccessManager,
                                                                        [](QObject *o) { o->deleteLater(); });
    if (!proxy.isEmpty()) {
        const QString host = proxy.section(QLatin1Char(':'), 0, -2);
        bool ok = false;
        const uint port = proxy.section(QLatin1Char(':'), -1).toUInt(&ok);
        if (host.isEmpty() || !ok || port == 0 || port > 65535)
            co_return failed({Api::FailureKind::Unknown, QStringLiteral("The proxy address \"%1\" is not host:port.").arg(proxy),
                              {}, {}, {}});
        network->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port)));
    } else {
        network->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }

    const QString key = apiKey.get();
    QUrl url(Deployment::current().geoHost + QStringLiteral("/ipgeo"));
    url.setQuery(QUrlQuery{{QStringLiteral("apiKey"), key}});
    QNetworkRequest request(url);
    // HTTP/1.1 only, as for the back-end: the time-outs follow its phases.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = network->get(request);

    const Timeouts limits = timeouts();
    const auto timedOut = co_await Api::finishWithin(reply, limits.connect, limits.receive);
    if (timedOut)
        co_return failed({*timedOut,
                          Api::timeoutMessage(*timedOut, *timedOut == Api::FailureKind::ConnectionTimeout ? limits.connect
                                                                                                          : limits.receive),
                          {}, {}, {}});
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return failed(Api::transportFailure(reply));
    const QByteArray body = reply->readAll();
    if (status.toInt() < 200 || status.toInt() >= 300)
        co_return failed({Api::FailureKind::BadResponse,
                          QStringLiteral("The geolocation service answered with status %1.").arg(status.toInt()), {},
                          status.toInt(), body});
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject())
        co_return failed({Api::FailureKind::Unknown, QStringLiteral("The geolocation answer is not a JSON object."), {},
                          {}, {}});
    co_return ApiValue<QJsonValue>{true, QStringLiteral("succ"), doc.object()};
}

} // namespace GeoClient
