// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds Qt Multimedia (libmorvane_players.so), opened by media_playback the first
// time something plays. Its players live on a thread of its own, so that making, stopping and
// freeing one (the media framework waits there for its own threads) never holds up the window.

#include "media_playback_entry.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <chrono>

#define MORVANE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

std::atomic<int> live{0};
// The players' thread has ended (with the application): a free frees at once.
std::atomic<bool> ended{false};

class Player;

// What the caller holds: its event function, cut off when it frees the player.
struct Handle
{
    QMutex lock;
    MorvanePlayerEvents events = nullptr; // null once freed
    void *context = nullptr;
    int kind = MorvanePlayerSound;
    Player *player = nullptr; // on the module's thread
};

// The players not yet freed, on the module's thread; freed when the thread ends.
QSet<Player *> &players()
{
    static QSet<Player *> all;
    return all;
}

// The media framework may hang when a player is stopped while it still reads the streams, and a
// first picture may come before the last stream is read: a stop or a free waits until the media
// has loaded, or at most this long.
constexpr std::chrono::seconds LoadingWait{5};

class Player : public QObject
{
public:
    explicit Player(Handle *handle)
        : m_handle(handle)
    {
        ++live;
        players().insert(this);
        if (handle->kind == MorvanePlayerPictures) {
            m_sink = new QVideoSink(this);
            m_player.setVideoSink(m_sink);
            // The sink may hand pictures over on the decoder's thread; this one takes them.
            connect(m_sink, &QVideoSink::videoFrameChanged, this, &Player::frame, Qt::QueuedConnection);
        } else {
            m_output = new QAudioOutput(this);
            m_output->setVolume(1.0f);
            m_player.setAudioOutput(m_output);
        }
        connect(&m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
            // The player says "stopped" while it starts: only a stop after it ran is told.
            if (state == QMediaPlayer::PlayingState) {
                m_ran = true;
                tell(MorvanePlayerPlaying);
            } else if (m_ran) {
                m_ran = false;
                tell(MorvanePlayerIdle);
            }
        });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                tell(MorvanePlayerEnded);
            else if (status == QMediaPlayer::InvalidMedia)
                tell(MorvanePlayerFailed, QStringLiteral("the media cannot be played"));
            if (status != QMediaPlayer::LoadingMedia && (m_stopWanted || m_freeWanted))
                QTimer::singleShot(0, this, &Player::settle); // never inside the player's own signal
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { tell(MorvanePlayerFailed, text); });
    }

    ~Player() override
    {
        players().remove(this);
        m_player.stop();
        // The source is let go while the player is whole. The media framework's decoder of a
        // source still set would go only with the pipeline, which the player's own parts hold
        // until after the player has gone; its pads leave then, and tell the player that has
        // gone (a read of freed memory that crashes now and then).
        m_player.setSource(QUrl());
        m_player.setVideoOutput(nullptr);
        bool freed = false;
        {
            const QMutexLocker hold(&m_handle->lock);
            freed = !m_handle->events;
            m_handle->player = nullptr;
        }
        // A handle not yet freed (the thread ends first) is freed by its holder's free.
        if (freed)
            delete m_handle;
        --live;
    }

    void play(const QUrl &source, unsigned playback)
    {
        m_stopWanted = false;
        m_playback = playback;
        m_ran = false;
        m_pictured = false;
        m_player.setSource(source);
        m_player.play();
    }

    void stop()
    {
        m_stopWanted = true;
        later();
    }

    void free()
    {
        m_freeWanted = true;
        later();
    }

private:
    void later()
    {
        if (m_player.mediaStatus() != QMediaPlayer::LoadingMedia) {
            settle();
            return;
        }
        QTimer::singleShot(LoadingWait, this, &Player::settle);
    }

    void settle()
    {
        if (m_freeWanted) {
            deleteLater();
            m_freeWanted = false;
            m_stopWanted = false;
            return;
        }
        if (m_stopWanted) {
            m_stopWanted = false;
            m_player.stop();
        }
    }

    void frame(const QVideoFrame &frame)
    {
        if (m_pictured || !frame.isValid())
            return;
        const QImage picture = frame.toImage();
        if (picture.isNull())
            return;
        m_pictured = true;
        tell(MorvanePlayerPicture, {}, &picture);
    }

    void tell(int kind, const QString &text = {}, const QImage *picture = nullptr)
    {
        const MorvanePlayerEvent event{kind, m_playback, &text, picture};
        const QMutexLocker hold(&m_handle->lock);
        if (m_handle->events)
            m_handle->events(m_handle->context, &event);
    }

    Handle *m_handle;
    // The sink and the output outlive the player that draws into them (children go last).
    QVideoSink *m_sink = nullptr;
    QAudioOutput *m_output = nullptr;
    QMediaPlayer m_player;
    unsigned m_playback = 0;
    bool m_ran = false;
    bool m_pictured = false;
    bool m_stopWanted = false;
    bool m_freeWanted = false;
};

// The players' thread: the players still there when it ends are freed on it.
class MediaThread : public QThread
{
protected:
    void run() override
    {
        exec();
        QCoreApplication::sendPostedEvents();
        const QSet<Player *> left = players();
        qDeleteAll(left);
        ended = true;
    }
};

// Ends the players' thread with the application.
class ThreadEnd : public QObject
{
public:
    ThreadEnd(QThread *thread, QObject *parent)
        : QObject(parent)
        , m_thread(thread)
    {
    }
    ~ThreadEnd() override
    {
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }

private:
    QThread *m_thread;
};

// The object on the players' thread that every call is posted to, in order; null without an
// application or once it has ended.
QObject *worker()
{
    static QMutex lock;
    static QPointer<QObject> made;
    static QPointer<QObject> endOf;
    const QMutexLocker hold(&lock);
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (!made || !endOf || ended) {
        ended = false;
        auto *thread = new MediaThread;
        thread->setObjectName(QStringLiteral("media"));
        auto *target = new QObject; // kept for the rest of the run: late calls land on it unanswered
        target->moveToThread(thread);
        thread->start();
        made = target;
        // Made on the application's thread, which owns it.
        auto *end = new ThreadEnd(thread, nullptr);
        end->moveToThread(app->thread());
        end->setParent(app);
        endOf = end;
    }
    return made;
}

} // namespace

MORVANE_ENTRY void *morvane_player_new(int kind, MorvanePlayerEvents events, void *context)
{
    QObject *target = worker();
    if (!target)
        return nullptr;
    auto *handle = new Handle;
    handle->events = events;
    handle->context = context;
    handle->kind = kind == MorvanePlayerPictures ? MorvanePlayerPictures : MorvanePlayerSound;
    QMetaObject::invokeMethod(
        target, [handle] { handle->player = new Player(handle); }, Qt::QueuedConnection);
    return handle;
}

MORVANE_ENTRY void morvane_player_play(void *player, const QUrl *source, unsigned playback)
{
    auto *handle = static_cast<Handle *>(player);
    if (QObject *target = worker())
        QMetaObject::invokeMethod(
            target,
            [handle, url = *source, playback] {
                if (handle->player)
                    handle->player->play(url, playback);
            },
            Qt::QueuedConnection);
}

MORVANE_ENTRY void morvane_player_stop(void *player)
{
    auto *handle = static_cast<Handle *>(player);
    if (QObject *target = worker())
        QMetaObject::invokeMethod(
            target,
            [handle] {
                if (handle->player)
                    handle->player->stop();
            },
            Qt::QueuedConnection);
}

MORVANE_ENTRY void morvane_player_free(void *player)
{
    auto *handle = static_cast<Handle *>(player);
    {
        const QMutexLocker hold(&handle->lock);
        handle->events = nullptr;
        handle->context = nullptr;
    }
    if (ended) {
        delete handle;
        return;
    }
    if (QObject *target = worker())
        QMetaObject::invokeMethod(
            target,
            [handle] {
                if (handle->player)
                    handle->player->free(); // the handle goes with it
                else
                    delete handle;
            },
            Qt::QueuedConnection);
}

MORVANE_ENTRY int morvane_players_live()
{
    return live.load();
}
