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

} // namespace Tools
