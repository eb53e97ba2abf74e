// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_cmd_model.h"
#include "model/fbrowser_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The local launch, watch and stop of a browser profile hosted on this computer: its proxy core
// (pb), its helper (ornis) and the browser the helper starts. Every process is started as a
// program and an argument list, and every control request goes to 127.0.0.1.
namespace FBrowserModelExt {

// The profiles of box `fbrowser`, in box order, and one by uuid.
QList<FBrowserModel> profiles();
std::optional<FBrowserModel> profile(const QString &uuid);
void save(const FBrowserModel &profile);
// The three ports every profile records, for the search of free ports.
QList<int> recordedPorts();

// Starts the profile: proxy core when it has a proxy, fonts, location, control port, fingerprint
// seed, setting.yaml, helper; then waits (bounded) until the helper answers. (true, "Success") once
// it does; otherwise what was started is stopped again and the message says why. A profile runs
// once: while its launch is under way a second one waits for it, and a profile that runs already
// (its helper's process alive here, or its helper answering) is brought to the front, (true,
// "Success"), without starting anything; when no window of it comes forward, (false, a message
// that says so). A stop asked while the launch is under way ends it, (false, "stopped"), and so
// does the removal of the profile before the launch's turn came.
QCoro::Task<ApiResult> launchBrowser(FBrowserModel profile);

// Brings the profile's browser window to the front (the process id its helper gives, through the
// robot); false when the helper gives none or the robot could not raise it.
QCoro::Task<bool> bringToFront(FBrowserModel profile);

// Asks the helper and then the core to stop (failures ignored), marks the profile stopped, and
// ends any of their processes that still runs. It waits for a launch of the profile under way,
// which gives up at once; launches and stops of one profile run one after the other.
QCoro::Task<> stop(FBrowserModel profile);
// stop, with any error only logged.
QCoro::Task<> stopBrowser(FBrowserModel profile);
// The profile of a device being deleted: stopped as stop does (a launch under way gives up), then
// removed from box `fbrowser` in the same turn, so that nothing of it is left running out of
// reach. Its data folder stays. Nothing when this computer holds no profile of that uuid.
QCoro::Task<> stopAndRemove(QString uuid);
// Notes whether the browser still answers; when it does not, stops the proxy core, unless the
// launch is younger than the grace period and force is off.
QCoro::Task<> autoStopProxy(FBrowserModel profile, bool force);

// The helper's screenshot as base64 text; "" on any failure.
QCoro::Task<QString> screenshot(FBrowserModel profile, int quality);

// The helper's answer to a command: (code == 0, msg, data); (false, the error, "") on any failure.
struct LocalCmdResult
{
    bool ok = false;
    QString msg;
    QString data;
};
// Sends the command to the helper with the profile's device id and a new message id.
QCoro::Task<LocalCmdResult> execLocalCmd(FBrowserModel profile, BsMsgModel msg);

// The fingerprint reset: stops the profile, forgets its proxy, location, seed and fonts and
// deletes its data folder, so that the next launch draws them afresh.
QCoro::Task<ApiResult> resetFingerprint(FBrowserModel profile);

} // namespace FBrowserModelExt
