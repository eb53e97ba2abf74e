// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The entry points of libmorvane_players.so, the module that holds Qt Multimedia (and the media
// framework under it), as media_playback.cpp calls them and media_playback_module.cpp defines
// them. The module's players live on a thread of its own: every call below returns at once and
// what a player does is told through the event function, from that thread.

class QImage;
class QString;
class QUrl;

extern "C" {

enum MorvanePlayerKind : int {
    MorvanePlayerSound = 0,    // plays through the default audio output
    MorvanePlayerPictures = 1, // silent; hands over the first picture of each playback and stops there
};

enum MorvanePlayerEventKind : int {
    MorvanePlayerPlaying = 0, // the playback runs
    MorvanePlayerIdle = 1,    // it ran and stopped (ended, stopped or failed: more may follow)
    MorvanePlayerEnded = 2,   // it ran to its end
    MorvanePlayerFailed = 3,  // it cannot play (text says why)
    MorvanePlayerPicture = 4, // the first picture of the playback (pictures players only)
};

struct MorvanePlayerEvent
{
    int kind;
    unsigned playback;     // the number the play call gave
    const QString *text;   // Failed: why
    const QImage *picture; // Picture
};

// Called on the module's thread, never after morvane_player_free has returned.
using MorvanePlayerEvents = void (*)(void *context, const MorvanePlayerEvent *event);

using MorvanePlayerNew = void *(*)(int kind, MorvanePlayerEvents events, void *context);
using MorvanePlayerPlay = void (*)(void *player, const QUrl *source, unsigned playback);
// Stops the playback (once the media has loaded: the media framework may hang when it is stopped
// while it still reads the streams). Nothing more is told of a stopped playback.
using MorvanePlayerStop = void (*)(void *player);
// No event is told once this returns; the player is stopped and freed on the module's thread.
using MorvanePlayerFree = void (*)(void *player);
// The players made and not yet freed on the module's thread.
using MorvanePlayersLive = int (*)();

} // extern "C"
