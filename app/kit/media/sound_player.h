// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>

class MediaPlayback;

// The shared audio player as the sounds and the voice messages need it: what it plays, whether it
// is playing, and when a playback has run to its end.
class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isPlaying() const = 0;
    // Whether anything can play at all (false without the media module).
    virtual bool canPlay() const { return true; }
    virtual void play(const QUrl &source) = 0;
    // Stops at once; no completion is reported for what was stopped.
    virtual void stop() = 0;

Q_SIGNALS:
    // A playback ran to its end.
    void finished();
};

// The player of the program (MediaPlayback, in the media module). Its media player is made on
// the first play and freed once it has been idle for a while, so a machine without a sound system
// starts all the same and a burst of notices plays on the one player. Without the media module
// nothing plays (that is logged).
class MediaSoundPlayer : public SoundPlayer
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds ReleaseAfter{20000};

    explicit MediaSoundPlayer(QObject *parent = nullptr);
    ~MediaSoundPlayer() override;
    bool isPlaying() const override;
    bool canPlay() const override;
    void play(const QUrl &source) override;
    void stop() override;

    // How long the media player is kept once nothing plays (tests shorten it).
    void setReleaseAfter(std::chrono::milliseconds after) { m_release.setInterval(after); }
    // Whether a media player is held now.
    bool holdsPlayer() const { return m_player != nullptr; }

private:
    void idle();
    void release();

    MediaPlayback *m_player = nullptr;
    QTimer m_release;
};
