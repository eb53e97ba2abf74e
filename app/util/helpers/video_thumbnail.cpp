// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "video_thumbnail.h"

#include "util/log/logger.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>

#include <memory>

namespace Tools {
namespace {

// Plays a video without sound until its first picture arrives, then stops. Ends with got() once:
// the picture, or a null image on an error, the end of the media or the time limit.
class FirstPicture : public QObject
{
    Q_OBJECT
public:
    FirstPicture(const QString &video, std::chrono::milliseconds limit)
    {
        m_player.setVideoSink(&m_sink);
        // The sink may deliver pictures from the decoder's thread; this object's thread takes them.
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &FirstPicture::frame, Qt::QueuedConnection);
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { finish({}, text); });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::EndOfMedia)
                finish({}, QStringLiteral("no picture in the video"));
        });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { finish({}, QStringLiteral("no picture in time")); });
        m_timer.start(limit);
        m_player.setSource(QUrl::fromLocalFile(video));
        m_player.play();
    }

    ~FirstPicture() override
    {
        m_player.stop();
        m_player.setVideoOutput(nullptr);
    }

    QString error() const { return m_error; }

Q_SIGNALS:
    void got(const QImage &picture);

private:
    void frame(const QVideoFrame &frame)
    {
        if (!frame.isValid() || m_done)
            return;
        QImage picture = frame.toImage();
        if (picture.isNull())
            return;
        finish(picture, {});
    }

    void finish(const QImage &picture, const QString &error)
    {
        if (m_done)
            return;
        m_done = true;
        m_error = error;
        m_timer.stop();
        m_picture = picture;
        // Qt Multimedia's GStreamer player deadlocks when it is stopped while its decoder still
        // adds the video's streams, and the first picture may come before the last stream is
        // added: the player stops once the media has loaded (or, should it never say so, after a
        // while), and the picture is told after that.
        if (m_player.mediaStatus() != QMediaPlayer::LoadingMedia) {
            stopAndTell();
            return;
        }
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status != QMediaPlayer::LoadingMedia)
                stopAndTell();
        });
        QTimer::singleShot(std::chrono::seconds(5), this, [this] { stopAndTell(); });
    }

    void stopAndTell()
    {
        if (m_told)
            return;
        m_told = true;
        m_player.stop();
        // Told from the next turn of the event loop, never from inside the player's own signal.
        QTimer::singleShot(0, this, [this] { Q_EMIT got(m_picture); });
    }

    // The sink outlives the player that draws into it.
    QVideoSink m_sink;
    QMediaPlayer m_player;
    QTimer m_timer;
    bool m_done = false;
    bool m_told = false;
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
    auto source = std::make_unique<FirstPicture>(video, limit);
    const QImage picture = co_await qCoro(source.get(), &FirstPicture::got);
    const QString error = source->error();
    source.release()->deleteLater(); // the player may still be winding down its threads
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
