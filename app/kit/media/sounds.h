// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <functional>

class Box;
class SoundPlayer;

// The notice and success sounds and the voice-message toggle, all on one shared player, so at most
// one sound or message plays at a time.
namespace Tools {

// The shared player, made on first use.
SoundPlayer &audio();
// Replaces the shared player (tests); the caller keeps ownership. Null goes back to the default.
void setAudio(SoundPlayer *player);

// When the setting `voice` (default on) allows it: plays the sound, cutting a voice message short.
// While one of the sounds plays, another asked for is that same sound's: nothing restarts, so a
// burst of messages plays one notice. The settings box "core" is read unless another is given.
void playNotice(Box *settings = nullptr);
void playSucc(Box *settings = nullptr);

// Stops whatever plays and starts nothing; when nothing plays, plays the file and calls onComplete
// once when it has run to its end.
void audioTogglePlay(const QString &path, std::function<void()> onComplete);

} // namespace Tools
