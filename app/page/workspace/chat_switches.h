// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <functional>

class InfoPanel;
class QCheckBox;
class QLabel;
class QVBoxLayout;

// The mute and pin switches of a chat's panel, a contact's or (`group`) a group's.
struct ChatSwitches
{
    QCheckBox *mute = nullptr;
    QCheckBox *pin = nullptr;
    QString key;
    bool group = false;
    InfoPanel *panel = nullptr;
    QLabel *muteMark = nullptr; // a muted speaker while the chat is muted, else a speaker

    // Ticks them as the chat's flags are stored.
    void show() const;
    // The mute row's mark for the state.
    static char32_t muteGlyph(bool muted);
};

// The switches as two rows of a card of the panel. A click toggles the chat's flag while its
// record is stored, then `clicked` runs.
ChatSwitches addChatSwitches(InfoPanel *panel, QVBoxLayout *card, const QString &key, bool group,
                             std::function<void()> clicked);
