// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_switches.h"

#include "chat_list_ops.h"
#include "generated/l10n.h"
#include "info_panel.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/tr.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"

#include <QCheckBox>
#include <QLabel>

char32_t ChatSwitches::muteGlyph(bool muted)
{
    return muted ? Icons::Fa::VolumeXmark : Icons::Fa::VolumeHigh;
}

void ChatSwitches::show() const
{
    const bool muted = WsChat::chatMute.get().contains(key);
    mute->setChecked(muted);
    if (panel && muteMark)
        panel->setSwitchMark(muteMark, muteGlyph(muted));
    pin->setChecked((group ? WorkspaceKeys::groupPin : WorkspaceKeys::pin).get().contains(key));
}

ChatSwitches addChatSwitches(InfoPanel *panel, QVBoxLayout *card, const QString &key, bool group,
                             std::function<void()> clicked)
{
    QLabel *muteText = nullptr;
    QLabel *muteMark = nullptr;
    QLabel *pinText = nullptr;
    ChatSwitches out{panel->addSwitch(card, ChatSwitches::muteGlyph(false), &muteText, &muteMark),
                     panel->addSwitch(card, Icons::Fa::Thumbtack, &pinText),
                     key,
                     group,
                     panel,
                     muteMark};
    Tr::text(muteText, &S::c45);
    Tr::text(pinText, &S::c46);
    const auto stored = [key, group] {
        return group ? Boxes::chatGroups().contains(key) : Boxes::contacts().contains(key);
    };
    QObject::connect(out.mute, &QCheckBox::clicked, panel, [stored, key, clicked] {
        if (stored())
            ChatListOps::batchToggleMute({key});
        clicked();
    });
    QObject::connect(out.pin, &QCheckBox::clicked, panel, [stored, key, group, clicked] {
        if (stored())
            (group ? ChatListOps::batchToggleGroupPin : ChatListOps::batchTogglePin)({key});
        clicked();
    });
    return out;
}
