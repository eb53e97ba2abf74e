// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/platform_tile.h"

#include <QList>

namespace Tiles {

// The tile tables of the pages, in the order the pages list them.
const QList<PlatformTile> &facebook();
const QList<PlatformTile> &instagram();
const QList<PlatformTile> &tiktok();
const QList<PlatformTile> &twitter();
const QList<PlatformTile> &threads();
const QList<PlatformTile> &vk();
const QList<PlatformTile> &reddit();
const QList<PlatformTile> &youtube();
const QList<PlatformTile> &pinterest();
const QList<PlatformTile> &linkedin();
const QList<PlatformTile> &whatsapp();
const QList<PlatformTile> &google();
// The shop and chat platforms without tools of their own (Zalo, Amazon) share the web tools.
const QList<PlatformTile> &webTools();

// The Facebook and Instagram addresses the friend and contact message screens build links from.
inline constexpr const char *FacebookProfilePrefix = "https://www.facebook.com/profile.php?id=";
inline constexpr const char *InstagramHome = "https://www.instagram.com/";

} // namespace Tiles
