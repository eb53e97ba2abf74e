// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

class LineStream;
class Shell;

// Where the helper programs answer and how long their restarts wait (the robot's port is the LAN
// options'). The defaults are the helpers' fixed values; tests shorten the pauses.
struct HelperOptions
{
    QUrl vendorSdk{QStringLiteral("http://127.0.0.1:5000/query_myt")}; // the cloud-phone vendor's local service
    std::chrono::milliseconds requestTimeout{3000};
    std::chrono::milliseconds robotStopPause{1000}; // lets the old robot give up its port
    std::chrono::milliseconds srsKillPause{3000};
    std::chrono::milliseconds localIpRecheck{2000}; // after a robot start
};

// The answer of a helper program on this computer.
struct LocalAnswer
{
    bool ok = false; // an answer with a 2xx status came
    int status = 0;
    QByteArray body;
    QString error;
};

// What stops the local browser profiles; the browser launcher installs it at start-up, as the
// profiles and their helpers are its own.
class BrowserProfileStops
{
public:
    virtual ~BrowserProfileStops() = default;
    // Every local profile stopped, one after the other, in box order.
    virtual QCoro::Task<> stopAll() = 0;
    // The proxy core of every profile whose browser no longer answers stopped (not forced).
    virtual QCoro::Task<> autoStopDeadProxies() = 0;
};

namespace Tools {

const HelperOptions &helperOptions();
void setHelperOptions(const HelperOptions &options);

// GET on a helper of this computer, never through a system proxy; any failure comes back in the
// answer, nothing throws.
QCoro::Task<LocalAnswer> localGet(QUrl address, std::chrono::milliseconds timeout);
// The same as a POST with a JSON body (none when empty).
QCoro::Task<LocalAnswer> localPost(QUrl address, QByteArray body, std::chrono::milliseconds timeout);
QCoro::Task<LocalAnswer> localRequest(QUrl address, QByteArray method, QByteArray body,
                                      std::chrono::milliseconds timeout);

// The shell under key in the map, made when missing; its output goes into stream.
Shell &shellFor(QMap<QString, Shell *> &map, const QString &key, LineStream &stream);
// A new shell under key. The process of the shell it replaces is ended (nothing could reach it once
// it is out of the map) and that shell deleted.
Shell &replaceShell(QMap<QString, Shell *> &map, const QString &key, LineStream &stream);

// Stops every local browser profile / the proxy cores of profiles whose browser is gone, through
// the launcher's installed stops.
QCoro::Task<> stopAll();
QCoro::Task<> autoStopDeadProxy();
void setBrowserProfileStops(BrowserProfileStops *stops);
bool browserProfileStopsInstalled();

// The data folder of a browser profile in the media folder, made when missing; answers "".
QString initPupputeerPlugin(const QString &name);

} // namespace Tools
