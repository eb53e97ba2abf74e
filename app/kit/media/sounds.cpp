// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sounds.h"

#include "sound_player.h"
#include "util/store/settings_key.h"

#include <QCoreApplication>
#include <QPointer>

namespace Tools {
namespace {

struct Shared
{
    // Belongs to the application object, so it goes before the media framework does.
    QPointer<SoundPlayer> own;
    QPointer<SoundPlayer> injected;
    // Ends the completion wait of the playback before, so only the latest playback calls back.
    QMetaObject::Connection completion;
    // What the player plays is one of the sounds, not a voice message.
    bool sound = false;
};

Shared &shared()
{
    static Shared s;
    return s;
}

void playAsset(const char *asset, Box *given)
{
    Box *settings = given ? given : (Settings::isOpen() ? &Settings::box() : nullptr);
    if (settings && !settings->get(QStringLiteral("voice"), true).toBool())
        return;
    SoundPlayer &player = audio();
    // A sound that plays stands for the ones asked meanwhile: a burst of messages plays one
    // notice, and the player is neither stopped nor restarted for each of them.
    if (player.isPlaying() && shared().sound)
        return;
    QObject::disconnect(shared().completion);
    if (player.isPlaying())
        player.stop(); // a voice message, cut short
    shared().sound = true;
    player.play(QUrl(QStringLiteral("qrc:/assets/audio/") + QLatin1String(asset)));
}

} // namespace

SoundPlayer &audio()
{
    Shared &s = shared();
    if (s.injected)
        return *s.injected;
    if (!s.own)
        s.own = new MediaSoundPlayer(QCoreApplication::instance());
    return *s.own;
}

void setAudio(SoundPlayer *player)
{
    QObject::disconnect(shared().completion);
    shared().sound = false;
    shared().injected = player;
}

void playNotice(Box *settings)
{
    playAsset("notice.wav", settings);
}

void playSucc(Box *settings)
{
    playAsset("succ.wav", settings);
}

void audioTogglePlay(const QString &path, std::function<void()> onComplete)
{
    SoundPlayer &player = audio();
    QObject::disconnect(shared().completion);
    if (player.isPlaying()) {
        player.stop();
        return;
    }
    shared().sound = false;
    shared().completion = QObject::connect(&player, &SoundPlayer::finished, &player, [onComplete] {
        QObject::disconnect(shared().completion);
        if (onComplete)
            onComplete();
    });
    player.play(QUrl::fromLocalFile(path));
}

} // namespace Tools
