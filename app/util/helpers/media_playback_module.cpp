// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds Qt Multimedia and the media framework under it (libmorvane_players.so),
// opened by media_playback the first time something plays. Its players live on a thread of its
// own, so that making, stopping and freeing one (the media framework waits there for its own
// threads) never holds up the window.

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
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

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

// What both players share: the caller's handle, and what is told to it.
class Player : public QObject
{
public:
    explicit Player(Handle *handle)
        : m_handle(handle)
    {
        ++live;
        players().insert(this);
    }

    ~Player() override
    {
        players().remove(this);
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

    virtual void play(const QUrl &source, unsigned playback) = 0;
    virtual void stop() = 0;
    // Frees the player once it is safe to.
    virtual void free() = 0;

protected:
    void tell(int kind, const QString &text = {}, const QImage *picture = nullptr)
    {
        const MorvanePlayerEvent event{kind, m_playback, &text, picture};
        const QMutexLocker hold(&m_handle->lock);
        if (m_handle->events)
            m_handle->events(m_handle->context, &event);
    }

    unsigned m_playback = 0;

private:
    Handle *m_handle;
};

// Sounds play through Qt Multimedia's player.
class SoundPlayer : public Player
{
public:
    explicit SoundPlayer(Handle *handle)
        : Player(handle)
    {
        m_output = new QAudioOutput(this);
        m_output->setVolume(1.0f);
        m_player.setAudioOutput(m_output);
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
                QTimer::singleShot(0, this, &SoundPlayer::settle); // never inside the player's own signal
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &text) { tell(MorvanePlayerFailed, text); });
    }

    ~SoundPlayer() override
    {
        m_player.stop();
        // The source is let go while the player is whole. The media framework's decoder of a
        // source still set would go only with the pipeline, which the player's own parts hold
        // until after the player has gone; its pads leave then, and tell the player that has
        // gone (a read of freed memory that crashes now and then).
        m_player.setSource(QUrl());
    }

    void play(const QUrl &source, unsigned playback) override
    {
        m_stopWanted = false;
        m_playback = playback;
        m_ran = false;
        m_player.setSource(source);
        m_player.play();
    }

    void stop() override
    {
        m_stopWanted = true;
        later();
    }

    void free() override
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
        QTimer::singleShot(LoadingWait, this, &SoundPlayer::settle);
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

    // The output outlives the player that plays into it (children go last).
    QAudioOutput *m_output = nullptr;
    QMediaPlayer m_player;
    bool m_ran = false;
    bool m_stopWanted = false;
    bool m_freeWanted = false;
};

// The media framework, started once for the pictures players (Qt Multimedia starts it too: a
// second start does nothing). Empty when it started, else why not.
QString frameworkStart()
{
    static const QString why = [] {
        GError *error = nullptr;
        if (gst_init_check(nullptr, nullptr, &error))
            return QString();
        const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
        if (error)
            g_error_free(error);
        return QStringLiteral("the media framework does not start: %1").arg(text);
    }();
    return why;
}

// The first picture of a video, read by the media framework's own player element brought to its
// first picture and held there. Nothing seeks and nothing of ours links pads while the streams
// are still being found: Qt Multimedia's player seeks as it takes a source, and that seek can
// deadlock against its own handling of a stream found at the same moment, which hangs this
// thread, and every player on it, for good.
class PicturePlayer : public Player
{
public:
    using Player::Player;

    ~PicturePlayer() override { close(); }

    void play(const QUrl &source, unsigned playback) override
    {
        close();
        m_playback = playback;
        ++m_run;
        if (const QString why = frameworkStart(); !why.isEmpty()) {
            tell(MorvanePlayerFailed, why);
            return;
        }
        // Both held here from the start; the pipeline keeps a hold of its own on the sink.
        GstElement *pipeline = gst_element_factory_make("playbin", nullptr);
        GstElement *sink = gst_element_factory_make("appsink", nullptr);
        if (pipeline)
            gst_object_ref_sink(pipeline);
        if (sink)
            gst_object_ref_sink(sink);
        if (!pipeline || !sink) {
            if (pipeline)
                gst_object_unref(pipeline);
            if (sink)
                gst_object_unref(sink);
            tell(MorvanePlayerFailed, QStringLiteral("the media framework has no player"));
            return;
        }
        GstCaps *caps = gst_caps_from_string("video/x-raw,format=BGRx");
        // Held at the first picture: nothing is played on, so no later picture is read.
        g_object_set(sink, "caps", caps, "sync", FALSE, "max-buffers", 1, nullptr);
        gst_caps_unref(caps);
        constexpr guint VideoOnly = 1; // the element's flags: video, no sound and no subtitles
        const QByteArray uri = source.toEncoded();
        g_object_set(pipeline, "uri", uri.constData(), "video-sink", sink, "flags", VideoOnly, nullptr);
        gst_object_unref(sink);
        m_pipeline = pipeline;
        m_sink = sink;
        GstBus *bus = gst_element_get_bus(pipeline);
        gst_bus_set_sync_handler(bus, &PicturePlayer::onMessage, this, nullptr);
        gst_object_unref(bus);
        // Brought to its first picture, which the bus tells of; a change that needs no waiting
        // (or fails at once: the error on the bus says why, told once either way) is told here.
        const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
        if (change != GST_STATE_CHANGE_ASYNC) {
            const Landing what = change == GST_STATE_CHANGE_FAILURE ? Failure : Loaded;
            QMetaObject::invokeMethod(
                this,
                [this, what, run = m_run.load()] { landed(run, what, QStringLiteral("the media cannot be played")); },
                Qt::QueuedConnection);
        }
    }

    // Nothing more is told of the playback.
    void stop() override { close(); }

    void free() override
    {
        close();
        deleteLater();
    }

private:
    enum Landing {
        Loaded,
        Failure,
        End
    };

    // On whichever thread posts the message: handed over to this player's thread. The handler is
    // removed before the pipeline goes, and the posts of a closed pipeline are passed over.
    static GstBusSyncReply onMessage(GstBus *, GstMessage *message, gpointer data)
    {
        auto *self = static_cast<PicturePlayer *>(data);
        const int run = self->m_run;
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ASYNC_DONE:
            if (GST_MESSAGE_SRC(message) == GST_OBJECT(self->m_pipeline))
                QMetaObject::invokeMethod(
                    self, [self, run] { self->landed(run, Loaded, {}); }, Qt::QueuedConnection);
            break;
        case GST_MESSAGE_EOS:
            QMetaObject::invokeMethod(
                self, [self, run] { self->landed(run, End, {}); }, Qt::QueuedConnection);
            break;
        case GST_MESSAGE_ERROR: {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const QString text = error ? QString::fromUtf8(error->message)
                                       : QStringLiteral("the media cannot be played");
            if (error)
                g_error_free(error);
            QMetaObject::invokeMethod(
                self, [self, run, text] { self->landed(run, Failure, text); }, Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
        return GST_BUS_DROP;
    }

    void landed(int run, Landing what, const QString &text)
    {
        if (run != m_run || !m_pipeline)
            return;
        if (what == Failure) {
            close();
            tell(MorvanePlayerFailed, text);
            return;
        }
        // The playback ends with its first picture, or with none when the media holds no video.
        const QImage picture = what == Loaded ? firstPicture() : QImage();
        close();
        tell(MorvanePlayerPlaying);
        if (!picture.isNull())
            tell(MorvanePlayerPicture, {}, &picture);
        else
            tell(MorvanePlayerEnded);
        tell(MorvanePlayerIdle);
    }

    // The picture the sink holds, copied out; null when the media has no video.
    QImage firstPicture() const
    {
        GstSample *sample = gst_app_sink_try_pull_preroll(GST_APP_SINK(m_sink), 0);
        if (!sample)
            return {};
        QImage picture;
        GstVideoInfo info;
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        if (buffer && gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) {
            GstVideoFrame frame;
            if (gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
                picture = QImage(static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                                 GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                                 GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32)
                              .copy();
                gst_video_frame_unmap(&frame);
            }
        }
        gst_sample_unref(sample);
        return picture;
    }

    // Ends the playback: its threads have stopped when this returns.
    void close()
    {
        if (!m_pipeline)
            return;
        ++m_run;
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        GstBus *bus = gst_element_get_bus(m_pipeline);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(m_pipeline); // the sink goes with it
        m_pipeline = nullptr;
        m_sink = nullptr;
    }

    GstElement *m_pipeline = nullptr;
    GstElement *m_sink = nullptr; // owned by the pipeline
    std::atomic<int> m_run{0};    // read by the message handler on the posting thread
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
        target,
        [handle] {
            if (handle->kind == MorvanePlayerPictures)
                handle->player = new PicturePlayer(handle);
            else
                handle->player = new SoundPlayer(handle);
        },
        Qt::QueuedConnection);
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
