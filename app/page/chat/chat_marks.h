// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/chat/chat_pins.h"
#include "util/store/settings_key.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

struct ContactModel;

// The marks a chat wears in its header and in the chat lists (muted, pinned, its contact's
// category and country) and the switches that set them. Muted chats of every device are listed in
// `chat_mute`, pinned person chats in `pin`, pinned group chats in `group_pin`.
namespace ChatMarks {

// The pins live with the chat parts every inbox shares.
using ChatPins::chatGroupHistory;
using ChatPins::chatHistory;
using ChatPins::groupPin;
using ChatPins::isPinned;
using ChatPins::pin;
using ChatPins::pinList;
using ChatPins::pinnedFirst;
using ChatPins::togglePin;
using PinRibbon = ChatPins::PinRibbon;

bool isMuted(const QString &chatKey);

// Adds the chat to `chat_mute`, or takes it out; writes its record back so its views rebuild.
void toggleMute(const QString &chatKey);

// The last message of a group chat as its header and list show it: the sender's name, " : " and
// the first text of the message (its text or a caption); the group's creation time when the chat
// has no message or its last one has no text; empty when the chat holds only day entries.
QString groupLastMessage(const QString &chatKey, qint64 createAt);

// "English name/Chinese name" of the country whose calling code begins the number (box
// `country`); empty when none matches.
QString countryText(const QString &number);

// A crossed bell when the chat is muted, else an empty view of no size. Follows `chat_mute`.
QWidget *muteMark(const QString &chatKey, QWidget *parent);
// A label mark in the colour of the contact's category, its name as the tip; empty (no size)
// without a category or while the category is not known.
QWidget *categoryMark(qint64 categoryId, QWidget *parent);
// "#RRGGBB" or "AARRGGBB" as the back-end writes a category colour; indigo when unreadable.
QColor categoryColor(const QString &text);

// Opens the category picker on the contact's category; on a choice moves the contact there on
// the back-end, stores its new category and tells the outcome. Nothing when the picker is closed.
QCoro::Task<> changeCategory(QWidget *context, QString chatKey);

} // namespace ChatMarks
