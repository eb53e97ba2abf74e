// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "record_map_codec.h"

#include <QMap>
#include <QStringList>

// The signed-in user's chat-list settings (muted, pinned and listed chats), kept on the back-end so
// they follow the user to another computer. Chat keys are the texts the inboxes name chats by.
struct BusConfigModel
{
    QStringList mute;
    QStringList pin;
    QMap<QString, QStringList> hostChats; // settings key "chats:..." -> its chat keys
    QStringList allChats;
    QStringList groupPin;
    QStringList allGroupChats;
    QMap<QString, QStringList> groupChats; // settings key "wsChatGroup:..." -> its list

    // The group members came later: box records without them, and answers that leave them out,
    // read them as empty.
    MV_RECORD(BusConfigModel, 34,
              MV_FIELD(mute, "mute", 2, Record::Required),
              MV_FIELD(pin, "pin", 3, Record::Required),
              MV_FIELD(hostChats, "host_chats", 4, Record::Required),
              MV_FIELD(allChats, "all_chats", 5, Record::Required),
              MV_FIELD(groupPin, "group_pin", 6),
              MV_FIELD(allGroupChats, "all_group_chats", 7),
              MV_FIELD(groupChats, "group_chats", 8))
};
