// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_plugins.h"

#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPixmap>
#include <QScreen>

MediaAudioPlayer::MediaAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
{
}

void MediaAudioPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    m_output->setVolume(float(m_volume));
    m_player->setPlaybackRate(m_rate);
}

void MediaAudioPlayer::setVolume(double volume)
{
    m_volume = volume;
    if (m_output)
        m_output->setVolume(float(volume));
}

void MediaAudioPlayer::setPlaybackRate(double rate)
{
    m_rate = rate;
    if (m_player)
        m_player->setPlaybackRate(rate);
}

void MediaAudioPlayer::play(const QUrl &source)
{
    ensurePlayer();
    m_player->setSource(source);
    m_player->play();
}

void MediaAudioPlayer::stop()
{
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
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

bool UnavailableVideoThumbnails::thumbnail(const QString &, const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("video thumbnails are not available yet");
    return false;
}
