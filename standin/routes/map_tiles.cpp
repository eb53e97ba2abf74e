// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "png_bytes.h"
#include "router.h"
#include "routes.h"

#include <cstdlib>

namespace Standin {
namespace {

// A 256-pixel demo tile: a pale ground crossed by two streets and a block grid, so that a map of
// tiles shows where they meet.
QByteArray demoTile()
{
    constexpr int Size = 256;
    return rgbPng(Size, Size, [](int x, int y) {
        Rgb c{0xF2, 0xEF, 0xE9}; // ground
        if ((x % 64) < 2 || (y % 64) < 2)
            c = {0xE0, 0xDC, 0xD4}; // block edges
        if (std::abs(x - 128) < 7 || std::abs(y - 128) < 7)
            c = {0xFF, 0xFF, 0xFF}; // streets
        if (x > 150 && x < 230 && y > 20 && y < 100)
            c = {0xC8, 0xE6, 0xC9}; // a park
        return c;
    });
}

} // namespace

// The map tiles of the demo: every tile is the same picture.
void addMapTileRoutes(Router &r)
{
    r.peer(QStringLiteral("GET"), QStringLiteral("/standin/tiles/<z>/<x>/<y>"), [](RouteContext &c) {
        if (!c.args.value(2).endsWith(QLatin1String(".png")))
            return Reply::fail(404, QStringLiteral("no such tile"));
        static const QByteArray tile = demoTile();
        return Reply{200, tile, "image/png"};
    });
}

} // namespace Standin
