// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "avatar_pictures.h"

#include "kit/chat/media_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

const QString Folder = QStringLiteral("avatar");
constexpr int KeptSide = 128; // pictures are kept at most this large: lists hold thousands

// Reads a picture off the window's thread (a list of thousands of avatars, each a photo, would
// otherwise hold the window up); a null image when it cannot be read.
QImage readAvatar(const QString &path)
{
    QImage image = path.isEmpty() ? QImage() : QImage(path);
    if (image.width() > KeptSide && image.height() > KeptSide)
        image = image.scaled(KeptSide, KeptSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return image;
}

} // namespace

AvatarPictures &AvatarPictures::instance()
{
    static AvatarPictures pictures;
    return pictures;
}

QPixmap AvatarPictures::picture(const QString &address)
{
    if (address.isEmpty() || m_failed.holds(address))
        return {};
    const auto known = m_pictures.constFind(address);
    if (known != m_pictures.constEnd())
        return *known;
    fetch(address);
    return {};
}

bool AvatarPictures::paint(QPainter *p, const QRect &rect, const QString &address)
{
    const QPixmap pixmap = picture(address);
    if (pixmap.isNull())
        return false;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect));
    p->setClipPath(circle, Qt::IntersectClip);
    const QSize side = pixmap.size().scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
    const QRect target(rect.center() - QPoint(side.width() / 2, side.height() / 2), side);
    p->drawPixmap(target, pixmap);
    p->restore();
    return true;
}

void AvatarPictures::paintOrMark(QPainter *p, const QRect &rect, const QString &address, qreal ratio)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The light disc first, so that its colour softens the white one's edge, as the avatar view
    // draws it.
    QPainterPath disc;
    disc.addEllipse(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    p->fillPath(disc, Theme::Row);
    p->fillPath(disc, Theme::Surface);
    if (!paint(p, rect, address))
        Icons::personMark(p, rect, ratio);
    p->restore();
}

void AvatarPictures::paintOrMarkOn(QPainter *p, const QRect &rect, const QString &address, const QColor &disc,
                                   qreal ratio)
{
    if (!address.isEmpty() && paint(p, rect, address))
        return;
    p->setPen(Qt::NoPen);
    p->setBrush(disc);
    p->drawEllipse(rect);
    Icons::personMark(p, rect, ratio);
}

void AvatarPictures::fetch(const QString &address)
{
    if (m_pending.contains(address))
        return;
    m_pending.insert(address);
    [](QPointer<AvatarPictures> self, QString address) -> QCoro::Task<> {
        const std::optional<QPixmap> pixmap =
            co_await ChatMedia::keptOrFetchedPicture(self.data(), Folder, address, readAvatar);
        if (!pixmap)
            co_return;
        self->m_pending.remove(address);
        if (pixmap->isNull()) {
            self->m_failed.add(address);
            co_return;
        }
        self->m_pictures.insert(address, *pixmap);
        Q_EMIT self->arrived(address);
    }(this, address);
}

QCoro::Task<bool> AvatarPictures::reload(QString address)
{
    if (address.isEmpty())
        co_return false;
    m_pictures.remove(address);
    m_failed.remove(address);
    // A forced load: the cached copy is replaced only once the new one has arrived.
    const QPointer<AvatarPictures> self(this);
    const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(Folder, address, 0, true);
    if (!self)
        co_return false;
    const QPixmap pixmap = co_await ChatMedia::readPicture(fetched.path, readAvatar);
    if (!self || pixmap.isNull())
        co_return false;
    m_pictures.insert(address, pixmap);
    Q_EMIT arrived(address);
    co_return true;
}
