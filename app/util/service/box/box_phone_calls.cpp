// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_phone_calls.h"

#include "api/api_calls.h"
#include "model/manager_model.h"
#include "util/config/device_identity.h"
#include "util/store/db_util.h"

#include <QJsonObject>

namespace BoxPhoneCalls {

QCoro::Task<ApiResult> setTarget(QString deviceId, QString name, QString box, qint64 position)
{
    std::optional<qint64> managerId;
    if (DBUtil::instance && DBUtil::instance->manager)
        for (const ManagerModel &manager : DBUtil::instance->manager->records<ManagerModel>())
            if (manager.uuid == Tools::getDeviceId())
                managerId = manager.id;
    if (!managerId)
        co_return ApiResult{false, QStringLiteral("this computer is not registered as a manager")};
    const QJsonObject body{{QStringLiteral("uuid"), deviceId},
                           {QStringLiteral("manager_id"), *managerId},
                           {QStringLiteral("mip"), box},
                           {QStringLiteral("mnum"), position},
                           {QStringLiteral("name"), name}};
    const QString path = QStringLiteral("/robot_android_op/update_myt");
    const std::optional<QJsonValue> payload = QJsonValue(body);
    co_return co_await Api::postPlain(path, payload);
}

QCoro::Task<ApiResult> modTarget(AndroidModel phone, QString name)
{
    const QJsonObject body{{QStringLiteral("target"), phone.target}, {QStringLiteral("name"), name},
                           {QStringLiteral("device_id"), phone.id},  {QStringLiteral("manager_id"), phone.managerId},
                           {QStringLiteral("label"), phone.label},   {QStringLiteral("mip"), phone.mip},
                           {QStringLiteral("mnum"), phone.mnum}};
    const QString path = QStringLiteral("/robot_android_op/update_target");
    const std::optional<QJsonValue> payload = QJsonValue(body);
    co_return co_await Api::postPlain(path, payload);
}

} // namespace BoxPhoneCalls
