// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// A players module for the video still's tests: its pictures players take their time to start,
// as the media framework does the first time on a busy machine (it scans its plug-ins), and then
// give a first picture at once, or none at all. MV_SLOW_PLAYERS_START_MS says how long the start
// takes (default 1500); MV_SLOW_PLAYERS_PICTURE=0 gives no picture.

#include "util/helpers/media_playback_entry.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>

#define MORVANE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

std::atomic<int> live{0};

struct Player
{
    MorvanePlayerEvents events = nullptr;
    void *context = nullptr;
    QObject guard; // the start's timer goes with the player
};

void tell(Player *player, int kind, unsigned playback, const QImage *picture = nullptr)
{
    const QString text;
    const MorvanePlayerEvent event{kind, playback, &text, picture};
    player->events(player->context, &event);
}

} // namespace

MORVANE_ENTRY void *morvane_player_new(int, MorvanePlayerEvents events, void *context)
{
    if (!QCoreApplication::instance())
        return nullptr;
    auto *player = new Player;
    player->events = events;
    player->context = context;
    ++live;
    return player;
}

MORVANE_ENTRY void morvane_player_play(void *handle, const QUrl *, unsigned playback)
{
    auto *player = static_cast<Player *>(handle);
    const int startMs = qEnvironmentVariableIsSet("MV_SLOW_PLAYERS_START_MS")
                            ? qEnvironmentVariableIntValue("MV_SLOW_PLAYERS_START_MS")
                            : 1500;
    const bool picture = qgetenv("MV_SLOW_PLAYERS_PICTURE") != "0";
    QTimer::singleShot(startMs, &player->guard, [player, playback, picture] {
        tell(player, MorvanePlayerPlaying, playback);
        if (picture) {
            QImage still(1280, 720, QImage::Format_RGB32);
            still.fill(Qt::red);
            tell(player, MorvanePlayerPicture, playback, &still);
        }
    });
}

MORVANE_ENTRY void morvane_player_stop(void *)
{
}

MORVANE_ENTRY void morvane_player_free(void *handle)
{
    delete static_cast<Player *>(handle);
    --live;
}

MORVANE_ENTRY int morvane_players_live()
{
    return live.load();
}
