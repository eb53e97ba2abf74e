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

#include <QStringList>

namespace DeviceApi {
namespace {

// The robot's reply: `data` as text (a reply that is not a text, such as null, reads as "").
QString replyText(const QJsonValue &data)
{
    return data.isString() ? data.toString() : QString();
}

// The bodies below go out with their keys in the order the back-end's format lists them.
struct TargetBody
{
    qint64 target = 0;
    QString name;
    qint64 deviceId = 0;
    qint64 managerId = 0;
    qint64 label = 0;
    QString mip;
    qint64 mnum = 0;
    MV_RECORD(TargetBody, 0, MV_FIELD(target, "target", -1), MV_FIELD(name, "name", -1),
              MV_FIELD(deviceId, "device_id", -1), MV_FIELD(managerId, "manager_id", -1), MV_FIELD(label, "label", -1),
              MV_FIELD(mip, "mip", -1), MV_FIELD(mnum, "mnum", -1))
};

struct BindBody
{
    QString uuid;
    qint64 managerId = 0;
    QString mip;
    qint64 mnum = 0;
    QString name;
    MV_RECORD(BindBody, 0, MV_FIELD(uuid, "uuid", -1), MV_FIELD(managerId, "manager_id", -1), MV_FIELD(mip, "mip", -1),
              MV_FIELD(mnum, "mnum", -1), MV_FIELD(name, "name", -1))
};

struct ProxyAppsBody
{
    bool open = false;
    QList<qint64> list;
    qint64 proxyId = 0;
    QString preProxys;
    MV_RECORD(ProxyAppsBody, 0, MV_FIELD(open, "open", -1), MV_FIELD(list, "list", -1),
              MV_FIELD(proxyId, "proxy_id", -1), MV_FIELD(preProxys, "pre_proxys", -1))
};

struct MaintainBody
{
    qint64 deviceId = 0;
    QString cmd;
    qint64 countryId = 0;
    qint64 day = 0;
    MV_RECORD(MaintainBody, 0, MV_FIELD(deviceId, "device_id", -1), MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(countryId, "country_id", -1), MV_FIELD(day, "day", -1))
};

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
    const TargetBody body{change.target, change.name, change.deviceId, change.managerId,
                          change.label,  change.mip,  change.mnum};
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/update_target"), Record::toJsonText(body));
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
    const BindBody body{uuid, *managerId, mip, mnum, name};
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/update_myt"), Record::toJsonText(body));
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
    const ProxyAppsBody body{apps.open, apps.appIds, apps.proxyId, apps.preProxys};
    co_return co_await Api::postPlain(Api::path("/robot_android_op/update_proxy_apps", id), Record::toJsonText(body));
}

QCoro::Task<ApiResult> apiSyncContactList(qint64 id)
{
    co_return Api::plain(co_await ApiBox::instance().get(Api::path("/robot_android_op/fresh_contact_list", id)));
}

QCoro::Task<ApiResult> apiAutoMaintain(QString cmd, qint64 countryId, qint64 days, qint64 id)
{
    const MaintainBody body{id, cmd, countryId, days};
    co_return co_await Api::postPlain(QStringLiteral("/robot_android_op/maintain"), Record::toJsonText(body));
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
