// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/android_model.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// A phone device as actions on its cloud-phone box: find its container, start it (stopping what
// else runs on its machine position), wait for the boot, configure and allow the companion app,
// start, stop and restart apps, stop it, open its window. Every launch and stop of a phone writes
// its Start line to the launch log before it acts.
namespace MytSimModelExt {

struct Options
{
    std::chrono::milliseconds settle{1000};  // after stopping the other container, before an app start
    std::chrono::milliseconds pollGap{2000}; // between the stop polls
    int polls = 10;
    QString scrcpyDir; // the folder of adb and scrcpy; "" for the downloaded scrcpy component's
    // How the operations wait; tests replace it to run at once.
    std::function<QCoro::Task<>(std::chrono::milliseconds)> sleep;
};
const Options &options();
void setOptions(const Options &options);

// The social apps granted after every launch, in order.
QStringList socialApps();

// The box's containers; empty on any failure.
QCoro::Task<QList<MytSimModel>> scanSimDevice(QString box);
// The phone's container in its box's list: the first with the phone's machine position and name.
std::optional<MytSimModel> containerOf(const QList<MytSimModel> &list, const AndroidModel &phone);
// The phone's box listed and its container found there; none when the box does not answer or
// holds no such container.
QCoro::Task<std::optional<MytSimModel>> findContainer(AndroidModel phone);

QCoro::Task<ApiResult> start(qint64 phoneId);
QCoro::Task<ApiResult> stop(qint64 phoneId);
QCoro::Task<ApiResult> startApp(qint64 phoneId, QString package);
QCoro::Task<ApiResult> stopApp(qint64 phoneId, QString package);
QCoro::Task<ApiResult> rebotApp(qint64 phoneId, QString package);

// One container the caller picked from its box's list; the position is the container's number.
QCoro::Task<ApiResult> startByOrigin(QString box, QString position, QString fullName);
QCoro::Task<ApiResult> stopByOrigin(QString box, QString position, QString fullName);
// Opens the container's screen in a native window; completes when the window closes.
QCoro::Task<ApiResult> launchWindow(QString box, QString fullName);

// The phone of box `android` bound to the container (name, box and position equal), or none.
std::optional<AndroidModel> hasBindModel(const MytSimModel &container);
qint64 hasBind(const MytSimModel &container);

// The companion settings step: writes the settings text for the device id to a one-time folder of
// the served folder (0700, its file 0600, the name a random token), has the box pull it into the
// container and deletes it again whatever the pull gave. Answers the pull's result.
QCoro::Task<ApiResult> pushCompanionSettings(QString box, QString container, QString deviceId);
// The device id of a companion settings text ("" when it holds none).
QString deviceIdOf(const QString &settings);

// Launch log lines: a line for the phone (or an empty one for a missing phone), appended under
// the next free integer key.
SimLaunchModel launchLine(const std::optional<AndroidModel> &phone, const QString &action, const QString &msg = {},
                          qint64 statue = 0);
void addLaunchLine(const SimLaunchModel &line);
// Now in seconds, rounded up.
qint64 nowSeconds();

} // namespace MytSimModelExt
