// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_playback.h"

#include "app_module.h"
#include "media_playback_entry.h"

#include "generated/l10n.h"

#include <QCoreApplication>
#include <QMutex>

#include <map>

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

template<typename Function>
void find(const QByteArray &file, Function &function, const char *symbol)
{
    function = reinterpret_cast<Function>(
        AppModule::entry(file.constData(), symbol, reinterpret_cast<const void *>(&MediaPlayback::missingText)));
}

struct Module
{
    QMutex lock;
    QByteArray file = ModuleFile;
    // Each file's entry points, found once and kept for the players made through them.
    std::map<QByteArray, Entries> found;
};

Module &module()
{
    static Module m;
    return m;
}

// The entry points, or null when the module cannot be opened or lacks one (logged by AppModule
// once). Opens the module the first time unless `open` is false.
const Entries *entries(bool open = true)
{
    Module &m = module();
    const QMutexLocker hold(&m.lock);
    auto at = m.found.find(m.file);
    if (at == m.found.end()) {
        if (!open)
            return nullptr;
        Entries e;
        find(m.file, e.make, "morvane_player_new");
        find(m.file, e.play, "morvane_player_play");
        find(m.file, e.stop, "morvane_player_stop");
        find(m.file, e.free, "morvane_player_free");
        find(m.file, e.live, "morvane_players_live");
        at = m.found.emplace(m.file, e.complete() ? e : Entries{}).first;
    }
    return at->second.complete() ? &at->second : nullptr;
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
    Module &m = module();
    const QMutexLocker hold(&m.lock);
    return S::modulePartMissing(QString::fromLatin1(m.file));
}

int MediaPlayback::live()
{
    const Entries *e = entries(false);
    return e ? e->live() : 0;
}

void MediaPlayback::setModuleFile(const QByteArray &file)
{
    Module &m = module();
    const QMutexLocker hold(&m.lock);
    m.file = file.isEmpty() ? QByteArray(ModuleFile) : file;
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
