// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bus_api_service.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_keys.h"
#include "api_path.h"
#include "api_read.h"
#include "geo_client.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

namespace BusApi {

QCoro::Task<ApiValue<bool>> apiVersionName()
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/client/version_name"), 180);
    const ApiValue<QString> latest = Api::readValue(reply, Api::text);
    if (!latest.ok)
        co_return ApiValue<bool>{false, latest.msg, false};
    // Any difference counts: versions are not ordered.
    const bool updateNeeded = latest.value != Tools::packageInfo().version;
    Settings::updateNeed.set(updateNeeded);
    co_return ApiValue<bool>{true, latest.value, updateNeeded};
}

QCoro::Task<ApiValue<QJsonValue>> apiRequestGeo(QString proxy)
{
    return GeoClient::lookUp(std::move(proxy));
}

bool geoInChina(const QString &zoneAbbreviation, int offsetFromUtcSeconds, const QString &localeName)
{
    return zoneAbbreviation == QLatin1String("CST") && offsetFromUtcSeconds / 3600 == 8
           && localeName.startsWith(QLatin1String("zh"));
}

bool apiGeoInChina()
{
    const QDateTime now = QDateTime::currentDateTime();
    const bool inChina =
        geoInChina(QTimeZone::systemTimeZone().abbreviation(now), now.offsetFromUtc(), QLocale::system().name());
    if (inChina)
        logger().info(QStringLiteral("监测到中国时区"));
    return inChina;
}

QCoro::Task<ApiResult> apiSyncComfyUiItems()
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/bus/workflows"), 600);
    const auto items = Api::readValue(reply, Api::records<ComfyuiItemModel>);
    if (!items.ok)
        co_return ApiResult{false, items.msg};
    ApiKeys::setComfyui(items.value); // an answer from the cache is stored again
    co_return ApiResult{true, QString()};
}

QCoro::Task<ApiValue<std::optional<ComfyuiWorkflowModel>>> apiSyncComfyUiItemDetail(qint64 workflowId, qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/bus/workflow", workflowId), cTime);
    auto result = Api::readValue(reply, [](const QJsonValue &data) {
        return std::optional<ComfyuiWorkflowModel>(Api::record<ComfyuiWorkflowModel>(data));
    });
    if (result.ok)
        result.msg.clear();
    co_return result;
}

QCoro::Task<ApiPage<TiktokAccountInfoModel>> apiTiktokAccountChartList(qint64 dayStart, qint64 cTime)
{
    return Api::getPage<TiktokAccountInfoModel>(Api::path("/common/tiktok/account_chart", dayStart, 1, 2000), cTime);
}

QCoro::Task<ApiPage<TiktokAccountVideoInfoModel>> apiTiktokVideoChartList(qint64 dayStart, qint64 cTime)
{
    return Api::getPage<TiktokAccountVideoInfoModel>(Api::path("/common/tiktok/video_chart", dayStart, 1, 5000), cTime);
}

QCoro::Task<ApiValue<QStringList>> apiAdvInsList(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/bus/advins/list"), cTime);
    co_return Api::readValue(reply, [](const QJsonValue &data) {
        if (!data.isArray())
            throw Api::DataError(QStringLiteral("a list of images expected"));
        QStringList digests;
        for (const QJsonValue &item : data.toArray()) {
            const QJsonValue md5 = item.toObject().value(QStringLiteral("md5"));
            if (!md5.isString())
                throw Api::DataError(QStringLiteral("an image without md5"));
            digests << md5.toString();
        }
        return digests;
    });
}

} // namespace BusApi
