// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_playback.h"

#include "app_module.h"
#include "generated/l10n.h"
#include "media_playback_entry.h"

#include <QCoreApplication>

namespace {

constexpr char ModuleFile[] = "libmorvane_players.so";

struct Entries
{
    MorvanePlayerNew make = nullptr;
    MorvanePlayerPlay play = nullptr;
    MorvanePlayerStop stop = nullptr;
    MorvanePlayerFree free = nullptr;
    MorvanePlayersLive live = nullptr;

    bool complete() const { return make && play && stop && free && live; }
};

void fill(Entries &e, const AppModule::Entries<Entries>::Find &find)
{
    find(e.make, "morvane_player_new");
    find(e.play, "morvane_player_play");
    find(e.stop, "morvane_player_stop");
    find(e.free, "morvane_player_free");
    find(e.live, "morvane_players_live");
}

AppModule::Entries<Entries> &module()
{
    static AppModule::Entries<Entries> m(ModuleFile, &fill, reinterpret_cast<const void *>(&MediaPlayback::missingText));
    return m;
}

const Entries *entries(bool open = true)
{
    return module().get(open);
}

} // namespace

MediaPlayback *MediaPlayback::make(Kind kind, QObject *parent)
{
    const Entries *e = entries();
    if (!e || !QCoreApplication::instance())
        return nullptr;
    auto *self = new MediaPlayback(e, parent);
    self->m_player =
        e->make(kind == Kind::Pictures ? MorvanePlayerPictures : MorvanePlayerSound, &MediaPlayback::relay, self);
    if (!self->m_player) {
        delete self;
        return nullptr;
    }
    return self;
}

bool MediaPlayback::available()
{
    return entries() != nullptr;
}

QString MediaPlayback::missingText()
{
    return S::modulePartMissing(QString::fromLatin1(module().file()));
}

int MediaPlayback::live()
{
    const Entries *e = entries(false);
    return e ? e->live() : 0;
}

void MediaPlayback::setModuleFile(const QByteArray &file)
{
    module().setFile(file);
}

MediaPlayback::MediaPlayback(const void *entries, QObject *parent)
    : QObject(parent)
    , m_entries(entries)
{
}

MediaPlayback::~MediaPlayback()
{
    // After this returns the module tells this object nothing more; what it had posted here goes
    // with the object.
    if (m_player)
        static_cast<const Entries *>(m_entries)->free(m_player);
}

void MediaPlayback::play(const QUrl &source)
{
    ++m_playback;
    m_playing = true;
    m_failed = false;
    static_cast<const Entries *>(m_entries)->play(m_player, &source, m_playback);
}

void MediaPlayback::stop()
{
    ++m_playback; // what the stopped playback still reports is passed over
    m_playing = false;
    static_cast<const Entries *>(m_entries)->stop(m_player);
}

void MediaPlayback::relay(void *context, const MorvanePlayerEvent *event)
{
    // On the module's thread: handed over to this object's.
    auto *self = static_cast<MediaPlayback *>(context);
    QMetaObject::invokeMethod(
        self,
        [self, kind = event->kind, playback = event->playback, text = event->text ? *event->text : QString(),
         picture = event->picture ? *event->picture : QImage()] { self->take(kind, playback, text, picture); },
        Qt::QueuedConnection);
}

void MediaPlayback::take(int kind, unsigned playback, const QString &text, const QImage &still)
{
    if (playback != m_playback)
        return;
    switch (kind) {
    case MorvanePlayerPlaying:
        m_playing = true;
        Q_EMIT started();
        break;
    case MorvanePlayerIdle:
        m_playing = false;
        Q_EMIT idle();
        break;
    case MorvanePlayerEnded:
        m_playing = false;
        Q_EMIT ended();
        break;
    case MorvanePlayerFailed:
        m_playing = false;
        if (!m_failed) {
            m_failed = true;
            Q_EMIT failed(text);
        }
        break;
    case MorvanePlayerPicture:
        Q_EMIT picture(still);
        break;
    default:
        break;
    }
}
