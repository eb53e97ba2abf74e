// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/android_app_model.h"
#include "model/android_model.h"
#include "model/device_send_data.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

// The back-end's calls on Android phones. send_task_to_robot is the desktop's only way to the
// companion robot on a phone: the back-end relays the command and answers the robot's reply.
namespace DeviceApi {

// The start and stop of a phone wait this long for the answer.
inline constexpr std::chrono::seconds LaunchTimeout{360};

// The robot commands the application sends.
namespace RobotCmd {
inline constexpr qint64 PushFile = 9;
inline constexpr qint64 Sync = 63;
inline constexpr qint64 ProxyDelay = 76;
inline constexpr qint64 UploadChatMedia = 134;
inline constexpr qint64 ListDir = 172;
inline constexpr qint64 UploadFile = 173;
inline constexpr qint64 DeleteFile = 174;
inline constexpr qint64 InstallApk = 175;
} // namespace RobotCmd

// The whole fleet as one page of at most 10000 phones.
QCoro::Task<ApiPage<AndroidModel>> apiAndroidList(qint64 cTime);
QCoro::Task<ApiValue<std::optional<AndroidModel>>> apiAndroidInfo(qint64 id, qint64 cTime);
// ids: the phone ids joined by ",".
QCoro::Task<ApiValue<QList<AndroidModel>>> apiAndroids(QString ids);
QCoro::Task<ApiResult> apiAndroidDel(QList<qint64> ids);
QCoro::Task<ApiResult> apiAndroidStart(QString uuid, std::chrono::milliseconds timeout = LaunchTimeout);
QCoro::Task<ApiResult> apiAndroidStop(QString uuid, std::chrono::milliseconds timeout = LaunchTimeout);
QCoro::Task<ApiResult> apiReconnection(qint64 id);

// What update_target sends: always all seven values.
struct TargetChange
{
    qint64 deviceId = 0;
    qint64 target = 0;
    QString name;
    qint64 managerId = 0;
    qint64 label = 0;
    QString mip;
    qint64 mnum = 0;

    // The phone's current values, to change one of them.
    static TargetChange of(const AndroidModel &phone);
};
QCoro::Task<ApiResult> apiAndroidModTarget(TargetChange change);
// Binds a container to this computer's manager record (the first of box `manager` whose uuid is
// this computer's device id); fails without a request when there is none.
QCoro::Task<ApiResult> apiAndroidSetTarget(QString uuid, QString name, QString mip, qint64 mnum);

// The phone's apps as one page of at most 2000.
QCoro::Task<ApiPage<AndroidAppModel>> apiAppList(qint64 id, qint64 cTime);
QCoro::Task<ApiPage<AndroidAppModel>> apiFreshAppList(qint64 id);

// What update_proxy_apps sends.
struct ProxyApps
{
    bool open = false;
    QList<qint64> appIds;
    qint64 proxyId = 0; // 0: none
    QString preProxys;  // pool ids joined by ","
};
QCoro::Task<ApiResult> apiAndroidModProxyApps(qint64 id, ProxyApps apps);
QCoro::Task<ApiResult> apiSyncContactList(qint64 id);
QCoro::Task<ApiResult> apiAutoMaintain(QString cmd, qint64 countryId, qint64 days, qint64 id);
// The robot's reply text; "" on failure, never none.
QCoro::Task<ApiValue<QString>> apiAndroidCmdTask(RobotSendData data);

} // namespace DeviceApi

namespace BrowserApi {

// The proxy core's configuration (YAML text) for a phone's proxy on this computer, with the proxy
// port and the control port; never from the cache.
QCoro::Task<ApiValue<QString>> apiAndroidProxyConfig(qint64 phoneId, qint64 proxyPort, qint64 controlPort);

} // namespace BrowserApi
