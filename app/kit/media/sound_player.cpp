// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sound_player.h"

#include "util/log/logger.h"

#include <QAudioOutput>
#include <QMediaPlayer>

void MediaSoundPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(1.0f);
    m_player->setAudioOutput(m_output);
    m_player->setPlaybackRate(1.0);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            Q_EMIT finished();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        logger().warning(QStringLiteral("audio: %1 (%2)").arg(text, m_player->source().toString()));
    });
}

bool MediaSoundPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MediaSoundPlayer::play(const QUrl &source)
{
    ensurePlayer();
    m_player->setSource(source);
    m_player->play();
}

void MediaSoundPlayer::stop()
{
    if (m_player)
        m_player->stop();
}
