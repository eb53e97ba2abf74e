// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_bg_cover.h"

#include "kit/chat/chat_palette.h"
#include "kit/chat/media_fetch.h"
#include "kit/theme/theme.h"
#include "util/net/media_address.h"

#include <QCoro/QCoroTask>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

const QString CoverFolder = QStringLiteral("cover");
constexpr qint64 CoverRetrySeconds = 120;

// Scales picture to cover area, centred, cutting what spills over.
void drawCovering(QPainter &p, const QRect &area, const QImage &picture)
{
    if (picture.isNull() || area.isEmpty())
        return;
    const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(area.size()), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                        size.width(), size.height());
    p.drawImage(target, picture);
}

} // namespace

WsBgCover::WsBgCover(const QString &address, QWidget *parent)
    : QWidget(parent)
    , m_address(address)
{
    setObjectName(QStringLiteral("WsBgCover"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPath(Tools::parseSaveUrl(CoverFolder, address));
    // An empty address has nothing to fetch: the built-in background stays.
    if (m_path.isEmpty() && !address.isEmpty())
        QTimer::singleShot(10, this, &WsBgCover::loadFile);
}

void WsBgCover::loadFile()
{
    [](QPointer<WsBgCover> self, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(CoverFolder, address, CoverRetrySeconds);
        if (self && !fetched.path.isEmpty())
            self->setPath(fetched.path);
    }(this, m_address);
}

void WsBgCover::setPath(const QString &path)
{
    m_path = path;
    m_picture = path.isEmpty() ? QImage() : QImage(path);
    update();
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
    drawCovering(p, rect(), m_picture.isNull() ? builtIn() : m_picture);
    p.fillRect(QRect(0, 0, width(), BandHeight), Theme::CoverBand);
}
