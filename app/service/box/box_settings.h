// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/store/settings_key.h"

// The settings of the cloud-phone screens (the box list itself is Settings::mips).
namespace BoxSettings {

inline const Settings::Key<QString> mipSel{QStringLiteral("mip_sel"), QString()};
inline const Settings::Key<QString> mipIndexs{QStringLiteral("mip_indexs"), QStringLiteral("1")};
// Smoothness: a screenshot on every n-th tick (1, 4 or 8); the refresh timers take every second
// tick while nothing is chosen.
inline const Settings::Key<qint64> vquick{QStringLiteral("vquick"), 2};
// The Smoothness a selector marks while nothing is chosen: 4 on the box manager and on a running
// phone's panel, 8 on the panel of a phone that is off.
inline qint64 shownSmoothness(bool running)
{
    return vquick.get(running ? 4 : 8);
}
// Freshness: the picture level asked of the box (3, 2 or 1).
inline const Settings::Key<qint64> vquick2{QStringLiteral("vquick2"), 2};
inline const Settings::Key<QStringList> liveRooms{QStringLiteral("liveRooms"), QStringList()};

} // namespace BoxSettings
