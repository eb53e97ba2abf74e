// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_module.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// Forwards playback requests to a QMediaPlayer whose sound goes out through a QAudioOutput; both
// are children of this object and are deleted with it.
QtMediaAudioPlayer::QtMediaAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
}

void QtMediaAudioPlayer::setVolume(double volume)
{
    m_output->setVolume(float(volume));
}

void QtMediaAudioPlayer::setPlaybackRate(double rate)
{
    m_player->setPlaybackRate(rate);
}

void QtMediaAudioPlayer::play(const QUrl &source)
{
    m_player->setSource(source);
    m_player->play();
}

void QtMediaAudioPlayer::stop()
{
    m_player->stop();
}

// C linkage keeps the exported name unmangled, so that resolving the plain string MV_MEDIA_ENTRY
// finds it.
extern "C" Q_DECL_EXPORT Mv::Platform::AudioPlayer *mvMakeMediaAudioPlayer(QObject *parent)
{
    return new QtMediaAudioPlayer(parent);
}
