// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;

// The map of a location message, drawn from square 256-pixel map tiles. Tiles come only from the
// tile host the deployment names (MV_TILE_HOST, "<scheme>://<host>[/<path>]", asked for
// "<path>/<zoom>/<x>/<y>.png"); without one the map shows its plain ground, the marker and the
// coordinates, and nothing is fetched.
namespace MapTiles {

inline constexpr int TileSize = 256;
inline constexpr int Zoom = 16;

struct Tile
{
    int x = 0;
    int y = 0;
    QPoint at; // where its top-left corner lands in the view
    bool operator==(const Tile &) const = default;
};

// The tiles that cover a view of `view` pixels centred on the point at the zoom level, rows top
// to bottom; tiles outside the world (beyond the poles) are left out, and x wraps round.
QList<Tile> cover(double latitude, double longitude, int zoom, QSize view);
// The configured tile host, or an empty address.
QUrl host();
// The address of one tile under the host.
QUrl tileUrl(const QUrl &host, int zoom, int x, int y);

} // namespace MapTiles

// A map of `size` centred on a point, with a red place marker on it; a click opens a web map of
// the point in the system browser.
class MapView : public QWidget
{
    Q_OBJECT
public:
    MapView(double latitude, double longitude, QSize size, QWidget *parent = nullptr);

    // Tiles drawn so far.
    int tilesShown() const { return int(m_tiles.size()); }
    // The address a click opens.
    QUrl searchUrl() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void load();

    double m_latitude;
    double m_longitude;
    QList<QPair<QPoint, QPixmap>> m_tiles;
};
