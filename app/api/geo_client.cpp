// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "geo_client.h"

#include "derr_ext.h"
#include "own_client.h"
#include "timed_reply.h"
#include "util/config/deployment.h"
#include "util/log/logger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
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
    logger().warning(QStringLiteral("geolocation: %1").arg(DerrExt::description(failure)));
    const QString text = DerrExt::errMessage(failure);
    return {false, text, text};
}

} // namespace

void setTimeoutsForTest(Timeouts t)
{
    timeouts() = t;
}

QCoro::Task<ApiValue<QJsonValue>> lookUp(QString proxy)
{
    auto client = Api::ownClient(proxy);
    if (const auto *failure = std::get_if<Api::Failure>(&client))
        co_return failed(*failure);
    Api::OwnClient network = std::move(std::get<Api::OwnClient>(client));

    const QString key = apiKey.get();
    QUrl url(Deployment::current().geoHost + QStringLiteral("/ipgeo"));
    url.setQuery(QUrlQuery{{QStringLiteral("apiKey"), key}});
    QNetworkRequest request(url);
    // HTTP/1.1 only, as for the back-end: the time-outs follow its phases.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = network->get(request);

    const Timeouts limits = timeouts();
    const Api::ServiceReply read =
        co_await Api::readServiceReply(reply, {limits.connect, limits.receive}, QStringLiteral("geolocation service"));
    if (read.failure)
        co_return failed(*read.failure);
    const QJsonDocument doc = QJsonDocument::fromJson(read.body);
    if (!doc.isObject())
        co_return failed(
            {Api::FailureKind::Unknown, QStringLiteral("The geolocation answer is not a JSON object."), {}, {}, {}});
    co_return ApiValue<QJsonValue>{true, QStringLiteral("succ"), doc.object()};
}

} // namespace GeoClient
