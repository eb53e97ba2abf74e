// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

// The order of the WhatsApp chat lists: each device's person chats ("chats:<device id>") and
// groups ("wsChatGroup:<device id>"), and the recent chats of all devices (`chat_history`,
// `chat_group_history`). Pinned chats come first. A device list begins with every pinned chat of
// its device, in the order they were pinned, also one it did not hold; the recent chats keep their
// own order in both parts, so that pinning never reorders what was talked to last. Each list is written only when its
// order changed.
namespace ChatLists {

// The keys of list that are in pins, in the order of pins, then the others as they stood.
QStringList pinnedFirst(const QStringList &list, const QStringList &pins);
// The keys of list that are in pins, then the others, each part in the order of list.
QStringList pinnedFirstInOrder(const QStringList &list, const QStringList &pins);

void reSortPersonChats(qint64 device);
void reSortGroupChats(qint64 device);
// `chat_history`: the pinned chats (`pin`) first, both parts in history order.
void reSortHistoryChats();
// `chat_group_history`: the groups no longer stored in box `wsChatGroup` leave, then the pinned
// groups (`group_pin`) first, both parts in history order. While the groups are still being read
// none leaves.
void reSortGroupHistoryChats();

} // namespace ChatLists
