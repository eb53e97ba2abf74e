// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_ext.h"

class QWidget;

// The small views the phone screens show of one phone.
namespace AndroidExt {

// The label chip (small: the list's form); a tap opens the phone's settings. An empty view of
// zero size when the phone has no known label.
QWidget *labelItem(const AndroidModel &phone, QWidget *parent, bool small);

} // namespace AndroidExt
