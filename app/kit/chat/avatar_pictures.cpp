// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "avatar_pictures.h"

#include "kit/chat/media_fetch.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

const QString Folder = QStringLiteral("avatar");
constexpr int KeptSide = 128; // pictures are kept at most this large: lists hold thousands

QPixmap loaded(const QString &path)
{
    QPixmap pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (pixmap.width() > KeptSide && pixmap.height() > KeptSide)
        pixmap = pixmap.scaled(KeptSide, KeptSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return pixmap;
}

} // namespace

AvatarPictures &AvatarPictures::instance()
{
    static AvatarPictures pictures;
    return pictures;
}

QPixmap AvatarPictures::picture(const QString &address)
{
    if (address.isEmpty() || m_failed.contains(address))
        return {};
    const auto known = m_pictures.constFind(address);
    if (known != m_pictures.constEnd())
        return *known;
    const QString path = ChatMedia::cached(Folder, address);
    const QPixmap pixmap = loaded(path);
    if (!pixmap.isNull()) {
        m_pictures.insert(address, pixmap);
        return pixmap;
    }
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

void AvatarPictures::fetch(const QString &address)
{
    if (m_pending.contains(address))
        return;
    m_pending.insert(address);
    [](QPointer<AvatarPictures> self, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(Folder, address);
        if (!self)
            co_return;
        self->m_pending.remove(address);
        const QPixmap pixmap = loaded(fetched.path);
        if (pixmap.isNull()) {
            self->m_failed.insert(address);
            co_return;
        }
        self->m_pictures.insert(address, pixmap);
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
    const QPixmap pixmap = loaded(fetched.path);
    if (pixmap.isNull())
        co_return false;
    m_pictures.insert(address, pixmap);
    Q_EMIT arrived(address);
    co_return true;
}
