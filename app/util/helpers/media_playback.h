// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

struct MorvanePlayerEvent;

// A player of sound or video. Qt Multimedia and the media framework under it live in a module of
// their own, libmorvane_players.so beside the application library, opened the first time a
// player is made: the start-up never loads them. The module's players run on a thread of their
// own, so playing, stopping and freeing one never waits on the window's thread; what they report
// comes back on the thread of this object.
//
// Free a player as soon as it is idle: everything it holds (the media framework's pipeline, its
// threads and buffers) goes with it.
class MediaPlayback : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        Sound,    // plays through the default audio output
        Pictures, // silent; reports the first picture of each playback and stops there
    };

    // A new player, or null when the module cannot be opened (that is logged; missingText() says
    // it to the user) or there is no application object.
    static MediaPlayback *make(Kind kind, QObject *parent = nullptr);
    // Whether the module opens (opening it when it does).
    static bool available();
    // The message for the user when the module is missing, in the interface language.
    static QString missingText();
    // The players the module holds: made and not yet freed on its thread (0 before it is opened).
    static int live();
    // Looks for the module under another file name from the next player on (tests: a module that
    // is missing); empty goes back to the module's own. Players made before keep theirs.
    static void setModuleFile(const QByteArray &file);

    ~MediaPlayback() override;

    // Starts a playback of the source (a playback before it ends without being reported).
    void play(const QUrl &source);
    // Stops at once as far as this object goes: nothing more is reported of the playback.
    void stop();
    // From play() until the playback ends, fails or is stopped.
    bool isPlaying() const { return m_playing; }

Q_SIGNALS:
    // The playback runs: the media framework has started and has the source.
    void started();
    // The playback ran to its end.
    void ended();
    // It stopped playing for any reason but stop() (after ended() or failed() as well).
    void idle();
    void failed(const QString &why);
    // Pictures players: the first picture of the playback.
    void picture(const QImage &picture);

private:
    MediaPlayback(const void *entries, QObject *parent);
    static void relay(void *context, const MorvanePlayerEvent *event);
    void take(int kind, unsigned playback, const QString &text, const QImage &still);

    const void *m_entries; // the module's entry points this player was made through
    void *m_player = nullptr;
    unsigned m_playback = 0;
    bool m_playing = false;
    bool m_failed = false; // failed() is told once a playback
};
