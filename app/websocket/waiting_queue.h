// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <functional>

// The chats waiting for an answer (`watting_chat`, newest first); its length is the badge of the
// first left-menu entry. Entries: a WhatsApp chat key, "im,<device>,<conversation>",
// "website,<visitor>" or "waapi,<number>|<contact>".
namespace WaitingQueue {

// Moves the entry to the front (inserts it when absent; nothing when already first), then plays
// the notice sound.
void push(const QString &entry);
// Removes the entry when present.
void pop(const QString &entry);

// The notice sound is the screens' (installed at start-up); none: silent.
void setNoticeSound(std::function<void()> play);
bool noticeSoundInstalled();

} // namespace WaitingQueue
