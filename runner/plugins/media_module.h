// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <plugins.h>

class QAudioOutput;
class QMediaPlayer;

// The player over Qt Multimedia. It lives in its own module (libmorvane_media.so), loaded the first
// time something plays, so that a start does not load the media framework and its codecs.
class QtMediaAudioPlayer : public Mv::Platform::AudioPlayer
{
    Q_OBJECT
public:
    explicit QtMediaAudioPlayer(QObject *parent = nullptr);
    void setVolume(double volume) override;
    void setPlaybackRate(double rate) override;
    void play(const QUrl &source) override;
    void stop() override;

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

// The module's one entry point: a new player owned by parent.
#define MV_MEDIA_ENTRY "mvMakeMediaAudioPlayer"
extern "C" {
using MvMakeMediaAudioPlayer = Mv::Platform::AudioPlayer *(*)(QObject *parent);
}
