// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "map_tiles.h"

#include "kit/chat/chat_icons.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "util/log/logger.h"

#include <QCache>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QUrlQuery>

#include <cmath>
#include <numbers>

namespace MapTiles {
namespace {

constexpr qint64 MaxTileBytes = 1024 * 1024;

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

// Tiles already fetched, by address.
QCache<QString, QPixmap> &memory()
{
    static QCache<QString, QPixmap> cache(64);
    return cache;
}

} // namespace

QList<Tile> cover(double latitude, double longitude, int zoom, QSize view)
{
    const double world = double(TileSize) * std::pow(2.0, zoom);
    const double lat = std::clamp(latitude, -85.0511, 85.0511) * std::numbers::pi / 180.0;
    const double px = (longitude + 180.0) / 360.0 * world;
    const double py = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / std::numbers::pi) / 2.0 * world;
    const double left = px - view.width() / 2.0;
    const double top = py - view.height() / 2.0;
    const int tiles = 1 << zoom;
    QList<Tile> out;
    for (int ty = int(std::floor(top / TileSize)); ty * TileSize < top + view.height(); ++ty) {
        if (ty < 0 || ty >= tiles)
            continue;
        for (int tx = int(std::floor(left / TileSize)); tx * TileSize < left + view.width(); ++tx) {
            const int wrapped = ((tx % tiles) + tiles) % tiles;
            out.append({wrapped, ty, QPoint(int(std::lround(tx * TileSize - left)), int(std::lround(ty * TileSize - top)))});
        }
    }
    return out;
}

QUrl host()
{
    const QUrl url(qEnvironmentVariable("MV_TILE_HOST").trimmed());
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return url;
}

QUrl tileUrl(const QUrl &host, int zoom, int x, int y)
{
    QUrl url = host;
    QString path = host.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/%1/%2/%3.png").arg(zoom).arg(x).arg(y));
    return url;
}

} // namespace MapTiles

MapView::MapView(double latitude, double longitude, QSize size, QWidget *parent)
    : QWidget(parent)
    , m_latitude(latitude)
    , m_longitude(longitude)
{
    setObjectName(QStringLiteral("MapView"));
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    load();
}

void MapView::load()
{
    const QUrl host = MapTiles::host();
    if (host.isEmpty())
        return;
    for (const MapTiles::Tile &tile : MapTiles::cover(m_latitude, m_longitude, MapTiles::Zoom, size())) {
        const QUrl url = MapTiles::tileUrl(host, MapTiles::Zoom, tile.x, tile.y);
        if (const QPixmap *known = MapTiles::memory().object(url.toString())) {
            m_tiles.append({tile.at, *known});
            continue;
        }
        [](QPointer<MapView> self, QUrl url, QPoint at) -> QCoro::Task<> {
            QNetworkRequest request(url);
            request.setMaximumRedirectsAllowed(0);
            QNetworkReply *reply = MapTiles::network().get(request);
            co_await qCoro(reply).waitForFinished();
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                logger().warning(QStringLiteral("map tile %1: %2").arg(url.path(), reply->errorString()));
                co_return;
            }
            QPixmap picture;
            if (!picture.loadFromData(reply->read(MapTiles::MaxTileBytes)))
                co_return;
            MapTiles::memory().insert(url.toString(), new QPixmap(picture));
            if (!self)
                co_return;
            self->m_tiles.append({at, picture});
            self->update();
        }(this, url, tile.at);
    }
}

QUrl MapView::searchUrl() const
{
    QUrl url(QStringLiteral("https://maps.google.com/maps"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), QStringLiteral("%1,%2").arg(m_latitude).arg(m_longitude));
    url.setQuery(query);
    return url;
}

void MapView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::MapGround);
    for (const auto &[at, picture] : std::as_const(m_tiles))
        p.drawPixmap(at, picture);
    // The marker's tip stands on the point.
    const int size = 34;
    const QPixmap pin =
        Icons::glyphPixmap(Icons::fontAwesome(size), Icons::Fa::LocationDot, size, Theme::Danger, devicePixelRatioF());
    p.drawPixmap(QPoint(width() / 2 - size / 2, height() / 2 - size + 3), pin);
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(searchUrl());
    QWidget::mouseReleaseEvent(event);
}
