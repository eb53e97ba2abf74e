// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sound_player.h"

#include "util/helpers/media_playback.h"
#include "util/log/logger.h"

MediaSoundPlayer::MediaSoundPlayer(QObject *parent)
    : SoundPlayer(parent)
{
    m_release.setSingleShot(true);
    m_release.setInterval(ReleaseAfter);
    connect(&m_release, &QTimer::timeout, this, &MediaSoundPlayer::release);
}

MediaSoundPlayer::~MediaSoundPlayer()
{
    release();
}

bool MediaSoundPlayer::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

bool MediaSoundPlayer::canPlay() const
{
    return MediaPlayback::available();
}

void MediaSoundPlayer::play(const QUrl &source)
{
    m_release.stop();
    if (!m_player) {
        m_player = MediaPlayback::make(MediaPlayback::Kind::Sound, this);
        if (!m_player)
            return;
        connect(m_player, &MediaPlayback::ended, this, [this] {
            Q_EMIT finished();
            idle();
        });
        connect(m_player, &MediaPlayback::idle, this, &MediaSoundPlayer::idle);
        connect(m_player, &MediaPlayback::failed, this, [this](const QString &why) {
            logger().warning(QStringLiteral("audio: %1").arg(why));
            idle();
        });
    }
    m_player->play(source);
}

void MediaSoundPlayer::stop()
{
    if (!m_player)
        return;
    m_player->stop(); // on the media module's thread; this returns at once
    idle();
}

void MediaSoundPlayer::idle()
{
    if (m_player && !m_player->isPlaying())
        m_release.start();
}

void MediaSoundPlayer::release()
{
    m_release.stop();
    delete m_player; // stopped and freed on the media module's thread
    m_player = nullptr;
}
