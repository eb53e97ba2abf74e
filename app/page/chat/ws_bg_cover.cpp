// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_bg_cover.h"

#include "media_fetch.h"

#include "util/net/media_address.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTask>

namespace {

const QString Folder = QStringLiteral("cover");
constexpr qint64 RetrySeconds = 120;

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
    setPath(Tools::parseSaveUrl(Folder, address));
    // An empty address has nothing to fetch: the built-in background stays.
    if (m_path.isEmpty() && !address.isEmpty())
        QTimer::singleShot(10, this, &WsBgCover::loadFile);
}

void WsBgCover::loadFile()
{
    [](QPointer<WsBgCover> self, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(Folder, address, RetrySeconds);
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
    // Drawn once: a warm paper colour with faint speech bubbles and dots in a loose grid.
    static const QImage picture = [] {
        constexpr int W = 480;
        constexpr int H = 320;
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(QColor(0xEC, 0xE5, 0xDD));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0xD9, 0xCF, 0xC3);
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 7; ++col) {
                const qreal x = col * 72 + (row % 2) * 36 + 8;
                const qreal y = row * 68 + 10;
                if ((row + col) % 3 == 0) {
                    QPainterPath bubble;
                    bubble.addRoundedRect(QRectF(x, y, 30, 20), 7, 7);
                    bubble.moveTo(x + 8, y + 20);
                    bubble.lineTo(x + 4, y + 27);
                    bubble.lineTo(x + 15, y + 20);
                    p.drawPath(bubble);
                } else if ((row + col) % 3 == 1) {
                    p.drawEllipse(QPointF(x + 14, y + 12), 9, 9);
                    p.drawEllipse(QPointF(x + 40, y + 40), 3, 3);
                } else {
                    p.drawLine(QPointF(x + 4, y + 30), QPointF(x + 26, y + 8));
                    p.drawLine(QPointF(x + 15, y + 30), QPointF(x + 30, y + 15));
                }
            }
        }
        return image;
    }();
    return picture;
}

void WsBgCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(rect());
    drawCovering(p, rect(), m_picture.isNull() ? builtIn() : m_picture);
    p.fillRect(QRect(0, 0, width(), BandHeight), QColor(255, 255, 255, 56));
}
