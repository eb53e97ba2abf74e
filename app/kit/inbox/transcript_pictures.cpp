// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_pictures.h"

#include "kit/chat/media_fetch.h"

#include <QPointer>

TranscriptPictures &TranscriptPictures::instance()
{
    static TranscriptPictures pictures;
    return pictures;
}

namespace {

QPixmap transcriptPictureFrom(const QString &path)
{
    QPixmap pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    // Kept at the bubble's width: a long conversation holds many.
    if (!pixmap.isNull() && pixmap.width() != TranscriptPictures::Width)
        pixmap = pixmap.scaledToWidth(TranscriptPictures::Width, Qt::SmoothTransformation);
    if (pixmap.height() > TranscriptPictures::MaxHeight)
        pixmap = pixmap.copy(0, (pixmap.height() - TranscriptPictures::MaxHeight) / 2, pixmap.width(),
                             TranscriptPictures::MaxHeight);
    return pixmap;
}

} // namespace

QPixmap TranscriptPictures::picture(const QString &folder, const QString &address)
{
    if (address.isEmpty() || m_failed.contains(address))
        return {};
    const auto known = m_pictures.constFind(address);
    if (known != m_pictures.constEnd())
        return *known;
    if (const QPixmap stored = transcriptPictureFrom(ChatMedia::cached(folder, address)); !stored.isNull()) {
        m_pictures.insert(address, stored);
        return stored;
    }
    fetch(folder, address);
    return {};
}

void TranscriptPictures::clear()
{
    m_pictures.clear();
    m_failed.clear();
}

void TranscriptPictures::fetch(const QString &folder, const QString &address)
{
    if (m_pending.contains(address))
        return;
    m_pending.insert(address);
    [](QPointer<TranscriptPictures> self, QString folder, QString address) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, address);
        if (!self)
            co_return;
        self->m_pending.remove(address);
        const QPixmap pixmap = transcriptPictureFrom(fetched.path);
        if (pixmap.isNull())
            self->m_failed.insert(address);
        else
            self->m_pictures.insert(address, pixmap);
        Q_EMIT self->arrived(address);
    }(this, folder, address);
}
