// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "video_thumbnail.h"

#include "media_playback.h"
#include "util/log/logger.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace Tools {
namespace {

// Plays a video without sound until its first picture arrives (the media module's player stops
// and frees itself on its own thread once the media has loaded). Ends with got() once: the
// picture, or a null image on an error, the end of the media or a time limit: the framework's
// start-up first, then the picture's limit from the playback's start.
class FirstPicture : public QObject
{
    Q_OBJECT
public:
    FirstPicture(MediaPlayback *player, const QString &video, std::chrono::milliseconds limit)
        : m_player(player)
    {
        m_player->setParent(this);
        connect(m_player, &MediaPlayback::picture, this, [this](const QImage &picture) { finish(picture, {}); });
        connect(m_player, &MediaPlayback::failed, this, [this](const QString &text) { finish({}, text); });
        connect(m_player, &MediaPlayback::idle, this, [this] { finish({}, QStringLiteral("no picture in the video")); });
        connect(m_player, &MediaPlayback::started, this, [this, limit] {
            if (m_done || m_running)
                return;
            m_running = true;
            m_timer.start(limit);
        });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            finish({}, m_running ? QStringLiteral("no picture in time")
                                 : QStringLiteral("the media framework did not start in time"));
        });
        m_timer.start(VideoStartLimit);
        m_player->play(QUrl::fromLocalFile(video));
    }

    QString error() const { return m_error; }

Q_SIGNALS:
    void got(const QImage &picture);

private:
    void finish(const QImage &picture, const QString &error)
    {
        if (m_done)
            return;
        m_done = true;
        m_error = error;
        m_timer.stop();
        m_picture = picture;
        // Told from the next turn of the event loop, never from inside the player's own signal.
        QTimer::singleShot(0, this, [this] { Q_EMIT got(m_picture); });
    }

    MediaPlayback *m_player;
    QTimer m_timer;
    bool m_done = false;
    bool m_running = false; // the playback has started: the picture's own limit runs
    QImage m_picture;
    QString m_error;
};

bool writeStill(const QImage &picture, const QString &target)
{
    QImage still = picture;
    if (still.width() > ThumbnailBox.width() || still.height() > ThumbnailBox.height())
        still = still.scaled(ThumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QSaveFile out(target);
    return out.open(QIODevice::WriteOnly) && still.save(&out, "PNG", 90) && out.commit();
}

} // namespace

QCoro::Task<bool> makeVideoThumbnail(QString video, QString target, std::chrono::milliseconds limit)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        logger().warning(QStringLiteral("no video still without a GUI application: %1").arg(video));
        co_return false;
    }
    if (!QFile::exists(video)) {
        logger().warning(QStringLiteral("no video still: %1 does not exist").arg(video));
        co_return false;
    }
    MediaPlayback *player = MediaPlayback::make(MediaPlayback::Kind::Pictures);
    if (!player) {
        logger().warning(QStringLiteral("no video still of %1: the media module is missing").arg(video));
        co_return false;
    }
    auto source = std::make_unique<FirstPicture>(player, video, limit);
    const QImage picture = co_await qCoro(source.get(), &FirstPicture::got);
    const QString error = source->error();
    source.release()->deleteLater(); // its player winds down on the media module's thread
    if (picture.isNull()) {
        logger().warning(QStringLiteral("no video still of %1: %2").arg(video, error));
        co_return false;
    }
    const bool written = co_await QtConcurrent::run(writeStill, picture, target);
    if (!written)
        logger().warning(QStringLiteral("cannot write the video still %1").arg(target));
    co_return written;
}

} // namespace Tools

#include "video_thumbnail.moc"
