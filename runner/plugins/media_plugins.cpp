// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_plugins.h"

#include "media_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

// Plays sounds through a player that is made on the first play, and answers for screen capture and
// video thumbnails. Volume and rate are noted here whenever they are set, and handed over when the
// player is made, so they may be set before any sound is played. The Opus player goes the same way
// with a MediaAudioPlayer of its own, so its first play makes a separate player.
MediaAudioPlayer::MediaAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
{
}

bool MediaAudioPlayer::ensurePlayer()
{
    if (m_player || m_tried)
        return m_player != nullptr;
    // Noted before loading, so a failed load is not tried again: later plays return false at once,
    // without a second message.
    m_tried = true;
    // Kept loaded for the rest of the run: the player's code lives in it.
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libmorvane_media.so")));
    // QLibrary's destructor does not unload, so the module outlives the local object.
    auto make = module.load() ? reinterpret_cast<MvMakeMediaAudioPlayer>(module.resolve(MV_MEDIA_ENTRY)) : nullptr;
    if (!make) {
        std::fprintf(stderr, "morvane: sounds are not available: %s\n", qPrintable(module.errorString()));
        return false;
    }
    m_player = make(this);
    m_player->setVolume(m_volume);
    m_player->setPlaybackRate(m_rate);
    return true;
}

void MediaAudioPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_player)
        m_player->setVolume(volume);
}

void MediaAudioPlayer::setPlaybackRate(double rate)
{
    m_rate = rate;
    if (m_player)
        m_player->setPlaybackRate(rate);
}

void MediaAudioPlayer::play(const QUrl &source)
{
    if (ensurePlayer())
        m_player->play(source);
}

void MediaAudioPlayer::stop()
{
    // Stopping before the first play does not load the module.
    if (m_player)
        m_player->stop();
}

MediaOpusPlayer::MediaOpusPlayer(QObject *parent)
    : OpusPlayer(parent)
{
}

void MediaOpusPlayer::play(const QString &path)
{
    m_player.play(QUrl::fromLocalFile(path));
}

void MediaOpusPlayer::stop()
{
    m_player.stop();
}

QImage WindowScreenCapture::capture()
{
    // Window 0 stands for the whole screen; without a screen the image is null.
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

bool UnavailableVideoThumbnails::thumbnail(const QString &, const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("video thumbnails are not available yet");
    return false;
}
