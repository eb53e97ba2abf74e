// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// This computer's identity towards the back-end, made once and kept in the settings.
namespace Tools {

// 32 lowercase hexadecimal characters, the same on every call after the first.
QString getDeviceId();
// The computer's name, a hyphen and a random number, the same on every call after the first.
QString getDeviceName();

// The companion phone app's settings file (Android shared preferences) for the phone of that id.
// It carries the account's password digest: callers write it where only the upload to the phone
// reads it, never into the folder the robot serves, and remove it afterwards.
QString getTalvexConfig(const QString &deviceId);

} // namespace Tools
