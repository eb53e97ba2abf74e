// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fetched_picture.h"

#include "media_fetch.h"
#include "util/net/media_address.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QPixmapCache>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

// Turns an address into a pixmap for a view: a path is found or downloaded, the file is decoded on
// a worker, and the result goes out through the shown callback. A copy that does not decode starts
// one forced fetch, which leads to another read. Both coroutines hold the object by QPointer and
// stop when it has gone. A kept pixmap is delivered before open() returns, so the owner sets the
// callbacks first.
FetchedPicture::FetchedPicture(QString address, Options options, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_options(std::move(options))
{
}

void FetchedPicture::open()
{
    setPath(Tools::parseSaveUrl(m_options.folder, m_address));
}

void FetchedPicture::fetch(bool force)
{
    [](QPointer<FetchedPicture> self, QString folder, QString address, qint64 seconds, bool force) -> QCoro::Task<> {
        const ChatMedia::Fetched fetched = co_await ChatMedia::fetch(folder, address, seconds, force);
        if (!self)
            co_return;
        // A failed fetch gives an empty path, so a view that had a copy is handed a null picture.
        if (fetched.path != self->m_path)
            self->setPath(fetched.path);
        else if (force)
            self->read(); // the same file, new content
    }(this, m_options.folder, m_address, m_options.retrySeconds, force);
}

void FetchedPicture::reread()
{
    m_fetchedAgain = false;
    // The key holds the path but nothing of the content, so changed files need the cache emptied;
    // this drops the whole application's pixmaps.
    if (!m_options.cacheStem.isEmpty())
        QPixmapCache::clear();
    read();
}

void FetchedPicture::setPath(const QString &path)
{
    m_path = path;
    read();
}

void FetchedPicture::read()
{
    // Raised before the empty-path return too, so that clearing the path also drops a read under
    // way.
    const quint64 reading = ++m_reading;
    if (m_path.isEmpty()) {
        if (shown)
            shown(QPixmap());
        return;
    }
    const QSize size = m_options.size ? m_options.size() : QSize();
    QString cacheKey;
    if (!m_options.cacheStem.isEmpty()) {
        cacheKey = QStringLiteral("%1/%2/%3x%4").arg(m_options.cacheStem, m_path).arg(size.width()).arg(size.height());
        QPixmap kept;
        if (QPixmapCache::find(cacheKey, &kept)) {
            if (shown)
                shown(kept);
            return;
        }
    }
    // Off the window's thread: a burst of new chats makes many views, each with its own file, and a
    // cover is a full photo.
    [](QPointer<FetchedPicture> self, quint64 reading, QString path, QSize size, QString cacheKey) -> QCoro::Task<> {
        const QImage image = co_await QtConcurrent::run([path, size] {
            QImage read(path);
            // Covers the size and may exceed it: 400 x 200 read at 100 x 100 becomes 200 x 100.
            if (!read.isNull() && !size.isEmpty())
                read = read.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            return read;
        });
        if (!self || self->m_reading != reading)
            co_return;
        const QPixmap picture = QPixmap::fromImage(image);
        if (!picture.isNull() && !cacheKey.isEmpty())
            QPixmapCache::insert(cacheKey, picture);
        self->readDone(picture);
    }(this, reading, m_path, size, cacheKey);
}

void FetchedPicture::readDone(const QPixmap &picture)
{
    if (shown)
        shown(picture);
    if (!picture.isNull() || m_path.isEmpty() || m_fetchedAgain)
        return;
    // Set before the fetch, whose read ends here again.
    m_fetchedAgain = true;
    if (!m_options.cacheStem.isEmpty())
        QPixmapCache::clear();
    if (fetchingAgain)
        fetchingAgain();
    fetch(true);
}
