// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The tone of a phone's chip (its proxy delay), which the phone rules choose and the views colour.
namespace AndroidExt {

enum class Chip {
    Grey,
    Green,
    Orange,
    Red
};

} // namespace AndroidExt
