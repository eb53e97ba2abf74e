// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "file_pictures.h"

#include <QFutureWatcher>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// What one picture fitted into the box takes at most, in kilobytes.
qsizetype filePictureKb(QSize box)
{
    return std::max<qsizetype>(1, qsizetype(std::max(box.width(), 1)) * std::max(box.height(), 1) * 4 / 1024 + 1);
}

} // namespace

FilePictures::FilePictures(QSize box, int keptKb, QObject *parent)
    : QObject(parent)
    , m_box(box)
    // Room for one picture at least: a picture the cache could not keep would be read again at
    // every paint.
    , m_pictures(std::max<qsizetype>(keptKb, filePictureKb(box)))
{
}

QImage FilePictures::readFitted(const QString &path, QSize box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Decoding at the shown size keeps large photos cheap, where the format can.
    if (full.isValid() && (full.width() > box.width() || full.height() > box.height()))
        reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QPixmap FilePictures::picture(const QString &path)
{
    if (path.isEmpty() || m_failed.contains(path))
        return {};
    if (const QPixmap *kept = m_pictures.object(path))
        return *kept;
    read(path);
    return {};
}

void FilePictures::read(const QString &path)
{
    if (m_reading.contains(path))
        return;
    m_reading.insert(path);
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        m_reading.remove(path);
        const QImage image = watcher->result();
        if (image.isNull()) {
            m_failed.insert(path);
            return;
        }
        auto *pixmap = new QPixmap(QPixmap::fromImage(image));
        const qsizetype kb = std::min(filePictureKb(m_box), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
        m_pictures.insert(path, pixmap, kb);
        Q_EMIT arrived(path);
    });
    watcher->setFuture(QtConcurrent::run(&FilePictures::readFitted, path, m_box));
}
