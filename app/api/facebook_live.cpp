// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_path.h"
#include "bus_api_facebook.h"
#include "derr_ext.h"
#include "own_client.h"
#include "timed_reply.h"
#include "util/config/deployment.h"
#include "util/log/logger.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <chrono>
#include <memory>

namespace BusApi {
namespace {

using namespace std::chrono_literals;

ApiValue<bool> failed(const Api::Failure &failure)
{
    logger().warning(QStringLiteral("Facebook check: %1").arg(DerrExt::description(failure)));
    return {false, DerrExt::errMessage(failure), false};
}

} // namespace

QCoro::Task<ApiValue<bool>> apiCheckFacebookLive(QString facebookId, QString proxy)
{
    auto client = Api::ownClient(proxy);
    if (const auto *failure = std::get_if<Api::Failure>(&client))
        co_return failed(*failure);
    Api::OwnClient network = std::move(std::get<Api::OwnClient>(client));

    // The id is an outside value: encoded, it stays one path segment.
    QUrl url(Deployment::current().graphHost + Api::path("", facebookId) + QStringLiteral("/picture"));
    url.setQuery(QUrlQuery{{QStringLiteral("type"), QStringLiteral("normal")}});
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network->get(request);

    const Api::ServiceReply read = co_await Api::readServiceReply(reply, {8s, 6s}, QStringLiteral("picture address"));
    if (read.failure)
        co_return failed(*read.failure);
    // A live account's picture ends at a 100x100 image; a closed one at a placeholder.
    co_return ApiValue<bool>{true, QStringLiteral("succ"), reply->url().toString().contains(QLatin1String("100x100"))};
}

} // namespace BusApi

namespace Tools {

QCoro::Task<ApiValue<bool>> checkFacebookLive(QString profileId)
{
    co_return co_await BusApi::apiCheckFacebookLive(std::move(profileId), QString());
}

} // namespace Tools
