// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/comfyui_model.h"
#include "model/tiktok_chart_model.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QStringList>

#include <optional>

namespace BusApi {

// Single-feature services.
// The flag tells whether an update is needed; the message is the latest version.
QCoro::Task<ApiValue<bool>> apiVersionName();
// The geolocation of this computer's public address, directly (empty proxy) or through the HTTP
// proxy "host:port". On failure the message and the payload both hold the full description.
QCoro::Task<ApiValue<QJsonValue>> apiRequestGeo(QString proxy);
bool apiGeoInChina();
// The rule behind apiGeoInChina, on given values.
bool geoInChina(const QString &zoneAbbreviation, int offsetFromUtcSeconds, const QString &localeName);
QCoro::Task<ApiResult> apiSyncComfyUiItems();
QCoro::Task<ApiValue<std::optional<ComfyuiWorkflowModel>>> apiSyncComfyUiItemDetail(qint64 workflowId, qint64 cTime);
// Statistics from the day start (Unix seconds) on.
QCoro::Task<ApiPage<TiktokAccountInfoModel>> apiTiktokAccountChartList(qint64 dayStart, qint64 cTime);
QCoro::Task<ApiPage<TiktokAccountVideoInfoModel>> apiTiktokVideoChartList(qint64 dayStart, qint64 cTime);
// The digests of the ad-case images, in order.
QCoro::Task<ApiValue<QStringList>> apiAdvInsList(qint64 cTime);

} // namespace BusApi
