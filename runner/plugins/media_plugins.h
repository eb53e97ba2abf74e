// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

// Plays through the media module (libmorvane_media.so beside the program), loaded on the first play:
// the media framework stays out of every start. Without the module nothing plays and the start goes on.
class MediaAudioPlayer : public Mv::Platform::AudioPlayer
{
    Q_OBJECT
public:
    explicit MediaAudioPlayer(QObject *parent = nullptr);
    void setVolume(double volume) override;
    void setPlaybackRate(double rate) override;
    void play(const QUrl &source) override;
    void stop() override;

private:
    // Made on first play, so a machine without a sound system starts all the same.
    bool ensurePlayer();

    Mv::Platform::AudioPlayer *m_player = nullptr;
    bool m_tried = false;
    double m_volume = 1.0;
    double m_rate = 1.0;
};

// Ogg/Opus attachments go through the same media framework.
class MediaOpusPlayer : public Mv::Platform::OpusPlayer
{
    Q_OBJECT
public:
    explicit MediaOpusPlayer(QObject *parent = nullptr);
    void play(const QString &path) override;
    void stop() override;

private:
    MediaAudioPlayer m_player;
};

class WindowScreenCapture : public Mv::Platform::ScreenCapture
{
    Q_OBJECT
public:
    using ScreenCapture::ScreenCapture;
    QImage capture() override;
};

// Thumbnails come from the media tools once they are installed; until then this kind says so.
class UnavailableVideoThumbnails : public Mv::Platform::VideoThumbnails
{
    Q_OBJECT
public:
    using VideoThumbnails::VideoThumbnails;
    bool isAvailable() const override { return false; }
    bool thumbnail(const QString &videoPath, const QString &imagePath, QString *error) override;
};
