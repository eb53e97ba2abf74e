// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"

#include "router.h"

#include <QtEndian>

#include <array>

namespace Standin {
namespace {

quint32 crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return bigEndian(quint32(data.size())) + body + bigEndian(crc32(body));
}

// A 256-pixel demo tile: a pale ground crossed by two streets and a block grid, so that a map of
// tiles shows where they meet.
QByteArray demoTile()
{
    constexpr int Size = 256;
    QByteArray raw;
    raw.reserve((Size * 3 + 1) * Size);
    for (int y = 0; y < Size; ++y) {
        raw.append('\0'); // no filter
        for (int x = 0; x < Size; ++x) {
            quint8 r = 0xF2, g = 0xEF, b = 0xE9; // ground
            if ((x % 64) < 2 || (y % 64) < 2) {
                r = 0xE0, g = 0xDC, b = 0xD4; // block edges
            }
            if (std::abs(x - 128) < 7 || std::abs(y - 128) < 7) {
                r = 0xFF, g = 0xFF, b = 0xFF; // streets
            }
            if (x > 150 && x < 230 && y > 20 && y < 100) {
                r = 0xC8, g = 0xE6, b = 0xC9; // a park
            }
            raw.append(char(r)).append(char(g)).append(char(b));
        }
    }
    QByteArray header = bigEndian(Size) + bigEndian(Size);
    header.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0)); // 8-bit RGB
    const QByteArray zlib = qCompress(raw).mid(4); // qCompress puts the length first
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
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
