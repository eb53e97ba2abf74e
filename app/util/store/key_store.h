// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "db_util.h"

// The box key: 256 random bits per installation.
inline constexpr int BoxKeySize = 32;

// A fresh random box key. Throws BoxError when the system gives no randomness.
QByteArray newBoxKey();
