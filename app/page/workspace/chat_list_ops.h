// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QStringList>

class QWidget;

// What the chat lists' cards and batch bar do to the stored lists: pins, mutes, removal and the
// contact category of many chats at once. Each writes the lists it changes and then writes the
// touched records back unchanged, so the cards that show them redraw.
namespace ChatListOps {

// Person keys (group keys are skipped) in or out of `pin`; each key's device list and
// `chat_history` re-sorted with the pinned chats first.
void batchTogglePin(const QStringList &keys);
// The same for groups: `group_pin`, the device's group list and `chat_group_history` (keys of
// groups no longer stored leave the history).
void batchToggleGroupPin(const QStringList &keys);
// Every key, person or group, in or out of `chat_mute`.
void batchToggleMute(const QStringList &keys);
// The keys leave their device lists, the history and the pins; their messages stay stored.
void batchDeleteChatHistory(const QStringList &keys);
void batchDeleteGroupChatHistory(const QStringList &keys);
// A group opened: first in `chat_group_history`, both lists re-sorted with the pinned groups first.
void pushGroupChats(const QString &groupKey);
// A person chat opened from the contacts or the waiting queue: first in its device list and in
// `chat_history` when missing there, pinned chats staying first. A group key changes nothing.
void pushPersonChats(const QString &chatKey);

// Asks for one contact category and moves the chats' contacts into it (none ticked: out of every
// category, 0); on success the stored contacts carry it. A dismissed picker changes nothing; a
// failed call keeps the old categories.
QCoro::Task<> batchUpdateCategory(QStringList keys, QWidget *context);

// Person chats of the device whose contact is not stored: reads the device's address book afresh
// and removes the chats only when that read succeeded and still lacks their contacts, so a chat
// opened before its contact arrived stays. Answers the keys removed. One read per device at a
// time, and at most one a minute (a failing read is not repeated at every redraw).
QCoro::Task<QStringList> dropChatsWithoutContact(qint64 device);

} // namespace ChatListOps
