// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

// This computer's identity towards the back-end, made once and kept in the settings.
namespace Tools {

// 32 lowercase hexadecimal characters, the same on every call after the first.
QString getDeviceId();
// The computer's name, a hyphen and a random number, the same on every call after the first.
QString getDeviceName();

// The one-time forced synchronisation of this computer's devices, guarded by deviceUUIDRandom (set
// before the steps, so a failure in them does not repeat the run): the manager channel reconnected,
// the manager list refilled, then the browser part the browser subsystem installs (its devices
// reported to the back-end and their local launch profiles made).
QCoro::Task<> forceRandomDevice();
void setBrowserDeviceSync(std::function<QCoro::Task<>()> sync);

// The companion phone app's settings file (Android shared preferences) for the phone of that id.
// It carries the account's password digest: callers write it where only the upload to the phone
// reads it, never into the folder the robot serves, and remove it afterwards.
QString getTalvexConfig(const QString &deviceId);

} // namespace Tools
