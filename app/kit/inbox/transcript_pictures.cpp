// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_pictures.h"

#include "kit/chat/media_fetch.h"

#include <QCoro/QCoroFuture>
#include <QImage>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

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
    if (image.height() > MaxHeight)
        image = image.copy(0, (image.height() - MaxHeight) / 2, image.width(), MaxHeight);
    return image;
}

namespace {

// The picture of a local file, read and fitted off the window's thread.
QCoro::Task<QPixmap> transcriptPictureLoaded(QString path)
{
    if (path.isEmpty())
        co_return QPixmap();
    const QImage image = co_await QtConcurrent::run(&TranscriptPictures::readFitted, path);
    co_return QPixmap::fromImage(image);
}

} // namespace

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
    [](QPointer<TranscriptPictures> self, QString folder, QString address) -> QCoro::Task<> {
        // The copy this computer keeps, else a download; a kept copy that cannot be read is
        // downloaded anew.
        const QString kept = ChatMedia::cached(folder, address);
        QPixmap pixmap = co_await transcriptPictureLoaded(kept);
        if (!self)
            co_return;
        if (pixmap.isNull()) {
            const ChatMedia::Fetched fetched =
                co_await ChatMedia::fetch(folder, address, PictureFailures::PauseSeconds, !kept.isEmpty());
            if (!self)
                co_return;
            pixmap = co_await transcriptPictureLoaded(fetched.path);
            if (!self)
                co_return;
        }
        self->m_pending.remove(address);
        if (pixmap.isNull())
            self->m_failed.add(address);
        else
            self->m_pictures.insert(address, pixmap);
        Q_EMIT self->arrived(address);
    }(this, folder, address);
}
