// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/contact_model.h"

#include <QStringList>

#include <functional>
#include <optional>

// What the chat list of one account shows, as pure rules over the stored lists.
namespace ChatListRules {

using ContactLookup = std::function<std::optional<ContactModel>(const QString &chatKey)>;

// The person chats of the device in list order: keys of that device only; with a search text, the
// keys whose number (after the last ":") or whose contact's name contains it, case-sensitively;
// with a label filter, the keys whose contact belongs to that category.
QStringList personChats(const QStringList &keys, qint64 device, const QString &search, qint64 labelFilter,
                        const ContactLookup &contact);

// The device id of a chat key: the number before the first ":", 0 when it is not a number.
qint64 deviceOf(const QString &chatKey);

// The chat list after a click that opens the chat: the key first, the others in their order.
QStringList pushedFront(const QStringList &keys, const QString &chatKey);

} // namespace ChatListRules
