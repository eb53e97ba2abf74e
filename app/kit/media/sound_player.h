// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// The shared audio player as the sounds and the voice messages need it: what it plays, whether it
// is playing, and when a playback has run to its end.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isPlaying() const = 0;
    virtual void play(const QUrl &source) = 0;
    // Stops at once; no completion is reported for what was stopped.
    virtual void stop() = 0;

Q_SIGNALS:
    // A playback ran to its end.
    void finished();
};

// The player of the program, over Qt Multimedia. The media player is made on first play, so a
// machine without a sound system starts all the same.
class MediaSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    using SoundPlayer::SoundPlayer;
    bool isPlaying() const override;
    void play(const QUrl &source) override;
    void stop() override;

private:
    void ensurePlayer();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};
