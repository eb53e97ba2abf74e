// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_bg_cover.h"

#include "kit/chat/chat_palette.h"
#include "kit/chat/fetched_picture.h"
#include "kit/theme/theme.h"

#include <QPainter>
#include <QTimer>

#include <type_traits>

namespace {

const QString CoverFolder = QStringLiteral("cover");
constexpr qint64 CoverRetrySeconds = 120;

// Scales picture to cover area, centred, cutting what spills over.
template<typename Picture>
void drawCovering(QPainter &p, const QRect &area, const Picture &picture)
{
    if (picture.isNull() || area.isEmpty())
        return;
    const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(area.size()), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                        size.width(), size.height());
    if constexpr (std::is_same_v<Picture, QPixmap>)
        p.drawPixmap(target, picture, QRectF(picture.rect()));
    else
        p.drawImage(target, picture);
}

} // namespace

WsBgCover::WsBgCover(const QString &address, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
    , m_fetched(new FetchedPicture(address, {.folder = CoverFolder, .retrySeconds = CoverRetrySeconds}, this))
{
    setObjectName(QStringLiteral("WsBgCover"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_fetched->shown = [this](const QPixmap &picture) {
        m_picture = picture;
        update();
    };
    m_fetched->open();
    // An empty address has nothing to fetch: the built-in background stays.
    if (m_fetched->path().isEmpty() && !address.isEmpty())
        QTimer::singleShot(10, this, [this] { m_fetched->fetch(false); });
}

const QString &WsBgCover::path() const
{
    return m_fetched->path();
}

QImage WsBgCover::builtIn()
{
    return ChatPalette::wallpaper();
}

void WsBgCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    if (m_picture.isNull())
        drawCovering(p, rect(), builtIn());
    else
        drawCovering(p, rect(), m_picture);
    p.fillRect(QRect(0, 0, width(), BandHeight), Theme::CoverBand);
}
