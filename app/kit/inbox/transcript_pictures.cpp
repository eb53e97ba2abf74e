// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_pictures.h"

#include "kit/chat/media_fetch.h"

#include <QImage>
#include <QPointer>

// Hands out chat pictures from memory and starts a fetch on a miss. picture() answers at once,
// with a null pixmap if it has none; fetch() later files the result as a picture or a failure and
// emits arrived, so that views can ask again.
TranscriptPictures &TranscriptPictures::instance()
{
    static TranscriptPictures pictures;
    return pictures;
}

QImage TranscriptPictures::readFitted(const QString &path)
{
    QImage image = path.isEmpty() ? QImage() : QImage(path);
    // Kept at the bubble's width: a long conversation holds many.
    if (!image.isNull() && image.width() != Width)
        image = image.scaledToWidth(Width, Qt::SmoothTransformation);
    // A 600 by 1500 picture is 180 by 450 by now and loses 65 lines at the top and 65 at the
    // bottom.
    if (image.height() > MaxHeight)
        image = image.copy(0, (image.height() - MaxHeight) / 2, image.width(), MaxHeight);
    return image;
}

QPixmap TranscriptPictures::picture(const QString &folder, const QString &address)
{
    if (address.isEmpty() || m_failed.holds(address))
        return {};
    const auto known = m_pictures.constFind(address);
    if (known != m_pictures.constEnd())
        return *known;
    fetch(folder, address);
    return {};
}

void TranscriptPictures::clear()
{
    m_pictures.clear();
    m_failed.clear();
    m_failed.setClock({});
}

void TranscriptPictures::fetch(const QString &folder, const QString &address)
{
    if (m_pending.contains(address))
        return;
    m_pending.insert(address);
    // Passed as parameters, not captured: the coroutine's frame keeps its own copies, while the
    // closure is gone once this statement ends.
    [](QPointer<TranscriptPictures> self, QString folder, QString address) -> QCoro::Task<> {
        const std::optional<QPixmap> pixmap =
            co_await ChatMedia::keptOrFetchedPicture(self.data(), folder, address, &TranscriptPictures::readFitted);
        if (!pixmap)
            co_return;
        self->m_pending.remove(address);
        if (pixmap->isNull())
            self->m_failed.add(address);
        else
            self->m_pictures.insert(address, *pixmap);
        // Emitted last, so a slot that calls picture() meets the new state.
        Q_EMIT self->arrived(address);
    }(this, folder, address);
}
