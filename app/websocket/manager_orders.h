// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/cs_msg_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>

// What the manager channel's orders do on this computer, and the reply each gets:
// {"id": the order's id, "cmd": its cmd, "code": 0 done / 1 failed, "msg": text, "data": text}.
//   0 ping -> "pong"; 1 device name; 2/3/4 launch/stop/reset a browser profile (data: its uuid);
//   5/6 start/stop an Android container (data: phone id); 7/8/9 start/stop/reboot an app
//   ("id||package||...", four parts); 12 a link to a file of the served folder (data: its name).
// Orders on profiles and containers go through the seams below; until a subsystem installs its
// implementation they answer "not available".
namespace ManagerOrders {

struct Outcome
{
    bool ok = false;
    QString msg;
    QString data;
};

// The browser profiles hosted here (the launcher implements it).
class BrowserProfiles
{
public:
    virtual ~BrowserProfiles() = default;
    // True when this computer holds a local profile of that device uuid.
    virtual bool hosts(const QString &uuid) const = 0;
    virtual QCoro::Task<Outcome> launch(QString uuid) = 0;
    virtual QCoro::Task<Outcome> stop(QString uuid) = 0;
    // The local fingerprint reset: stop, clear proxy, place, fingerprint and fonts, delete its media.
    virtual QCoro::Task<Outcome> reset(QString uuid) = 0;
};

// The Android containers and their apps (the cloud-phone subsystem implements it).
class AndroidContainers
{
public:
    virtual ~AndroidContainers() = default;
    // True when the phone is in this computer's box `android`.
    virtual bool hosts(qint64 phoneId) const = 0;
    virtual QCoro::Task<Outcome> start(qint64 phoneId) = 0;
    virtual QCoro::Task<Outcome> stop(qint64 phoneId) = 0;
    virtual QCoro::Task<Outcome> startApp(qint64 phoneId, QString package) = 0;
    virtual QCoro::Task<Outcome> stopApp(qint64 phoneId, QString package) = 0;
    virtual QCoro::Task<Outcome> rebootApp(qint64 phoneId, QString package) = 0;
};

// The stand-ins that answer "not available" (installed at start-up until the real ones land).
BrowserProfiles &unavailableBrowserProfiles();
AndroidContainers &unavailableAndroidContainers();

void setBrowserProfiles(BrowserProfiles *profiles);
void setAndroidContainers(AndroidContainers *containers);
bool browserProfilesInstalled();
bool androidContainersInstalled();

// The launch lock (`blaunch`, taken at `blaunch_time`): a launch waits while another holds it and
// it is younger than this.
inline constexpr std::chrono::seconds LaunchLockAge{120};

// Acts on one order and gives its reply record. Never throws.
QCoro::Task<QJsonObject> answer(CsMsgModel order);

// The address of a file of the served folder on this computer's local address, or nothing for a
// name that is not a plain file name there (tests and order 12).
std::optional<QString> fileLink(const QString &name, const QString &address);

} // namespace ManagerOrders
