// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_api.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"
#include "api_read_later.h"
#include "model/manager_model.h"
#include "model/record_json_text.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QStringList>

namespace DeviceApi {
namespace {

// The robot's reply: `data` as text (a reply that is not a text, such as null, reads as "").
QString replyText(const QJsonValue &data)
{
    return data.isString() ? data.toString() : QString();
}

} // namespace

TargetChange TargetChange::of(const AndroidModel &phone)
{
    return {phone.id, phone.target, phone.name, phone.managerId, phone.label, phone.mip, phone.mnum};
}

QCoro::Task<ApiPage<AndroidModel>> apiAndroidList(qint64 cTime)
{
    co_return co_await Api::readPageLater<AndroidModel>(
        co_await ApiBox::instance().get(Api::path("/robot_android_op/list", 1, 10000), cTime));
}

QCoro::Task<ApiValue<std::optional<AndroidModel>>> apiAndroidInfo(qint64 id, qint64 cTime)
{
    co_return Api::readValue(co_await ApiBox::instance().get(Api::path("/robot_android_op/info", id), cTime),
                             [](const QJsonValue &data) { return std::optional(Api::record<AndroidModel>(data)); });
}

QCoro::Task<ApiValue<QList<AndroidModel>>> apiAndroids(QString ids)
{
    // The ids stay one segment: each one is encoded, the commas between them are kept.
    QStringList parts;
    for (const QString &id : ids.split(QLatin1Char(',')))
        parts << Api::segment(id);
    co_return co_await Api::getList<AndroidModel>(QStringLiteral("/robot_android_op/query_list/")
                                                  + parts.join(QLatin1Char(',')));
}

QCoro::Task<ApiResult> apiAndroidDel(QList<qint64> ids)
{
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/delete"), Api::idsBody(ids));
}

QCoro::Task<ApiResult> apiAndroidStart(QString uuid, std::chrono::milliseconds timeout)
{
    return Api::postPlainSlow(Api::path("/robot_android_op/start", uuid), timeout);
}

QCoro::Task<ApiResult> apiAndroidStop(QString uuid, std::chrono::milliseconds timeout)
{
    return Api::postPlainSlow(Api::path("/robot_android_op/stop", uuid), timeout);
}

QCoro::Task<ApiResult> apiReconnection(qint64 id)
{
    co_return Api::plain(co_await ApiBox::instance().get(Api::path("/robot_android_op/reconnect", id)));
}

QCoro::Task<ApiResult> apiAndroidModTarget(TargetChange change)
{
    const QJsonObject body{
        {QStringLiteral("target"), change.target},      {QStringLiteral("name"), change.name},
        {QStringLiteral("device_id"), change.deviceId}, {QStringLiteral("manager_id"), change.managerId},
        {QStringLiteral("label"), change.label},        {QStringLiteral("mip"), change.mip},
        {QStringLiteral("mnum"), change.mnum},
    };
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/update_target"), body);
}

QCoro::Task<ApiResult> apiAndroidSetTarget(QString uuid, QString name, QString mip, qint64 mnum)
{
    const QString here = Tools::getDeviceId();
    std::optional<qint64> managerId;
    for (const ManagerModel &m : Boxes::managers().all()) {
        if (m.uuid == here) {
            managerId = m.id;
            break;
        }
    }
    if (!managerId)
        co_return ApiResult{false, QStringLiteral("Device manager not found, please try to restart the program")};
    const QJsonObject body{
        {QStringLiteral("uuid"), uuid}, {QStringLiteral("manager_id"), *managerId},
        {QStringLiteral("mip"), mip},   {QStringLiteral("mnum"), mnum},
        {QStringLiteral("name"), name},
    };
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/update_myt"), body);
}

QCoro::Task<ApiPage<AndroidAppModel>> apiAppList(qint64 id, qint64 cTime)
{
    co_return co_await Api::getPage<AndroidAppModel>(Api::path("/robot_android_op/app/list", id, 1, 2000), cTime);
}

QCoro::Task<ApiPage<AndroidAppModel>> apiFreshAppList(qint64 id)
{
    co_return co_await Api::getPage<AndroidAppModel>(Api::path("/robot_android_op/fresh_app_list", id));
}

QCoro::Task<ApiResult> apiAndroidModProxyApps(qint64 id, ProxyApps apps)
{
    const QJsonObject body{
        {QStringLiteral("open"), apps.open},
        {QStringLiteral("list"), Api::idArray(apps.appIds)},
        {QStringLiteral("proxy_id"), apps.proxyId},
        {QStringLiteral("pre_proxys"), apps.preProxys},
    };
    co_return co_await Api::postPlain(Api::path("/robot_android_op/update_proxy_apps", id), body);
}

QCoro::Task<ApiResult> apiSyncContactList(qint64 id)
{
    co_return Api::plain(co_await ApiBox::instance().get(Api::path("/robot_android_op/fresh_contact_list", id)));
}

QCoro::Task<ApiResult> apiAutoMaintain(QString cmd, qint64 countryId, qint64 days, qint64 id)
{
    const QJsonObject body{
        {QStringLiteral("device_id"), id},
        {QStringLiteral("cmd"), cmd},
        {QStringLiteral("country_id"), countryId},
        {QStringLiteral("day"), days},
    };
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/maintain"), body);
}

QCoro::Task<ApiValue<QString>> apiAndroidCmdTask(RobotSendData data)
{
    const Api::Reply reply =
        co_await ApiBox::instance().post(QStringLiteral("/robot_android_op/send_task_to_robot"), Record::toJsonText(data));
    co_return Api::readValue(reply, replyText);
}

} // namespace DeviceApi

namespace BrowserApi {

QCoro::Task<ApiValue<QString>> apiAndroidProxyConfig(qint64 phoneId, qint64 proxyPort, qint64 controlPort)
{
    const QString path = Api::path("/proxy/android_proxy", phoneId, proxyPort, controlPort);
    co_return Api::readValue(co_await ApiBox::instance().get(path), Api::text);
}

} // namespace BrowserApi
