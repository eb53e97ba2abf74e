// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_watting.h"

#include "api/api_box.h"
#include "api/api_path.h"
#include "api/api_read.h"
#include "model/topic.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QJsonArray>

namespace DeviceWatting {

QCoro::Task<> browserWattingSync(qint64 deviceId, qint64 cTime)
{
    const Api::Reply reply =
        co_await ApiBox::instance().get(Api::path("/task/browser_dmt", deviceId, QStringLiteral("desc")), cTime);
    // The back-end answers the count; a list of the waiting tasks counts as their number.
    const auto read = Api::readValue(reply, [](const QJsonValue &data) {
        if (data.isArray())
            return qint64(data.toArray().size());
        return Api::integer(data);
    });
    if (!read.ok) {
        logger().warning(QStringLiteral("waiting tasks of %1: %2").arg(deviceId).arg(read.msg));
        co_return;
    }
    Settings::box().put(Topic::browserWatting(deviceId), read.value);
}

} // namespace DeviceWatting
