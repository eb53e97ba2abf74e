// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/wa_message.h"
#include "model/whatsapp_model.h"
#include "util/text/clock.h"

#include <QStringList>

#include <functional>
#include <optional>

// What the chat lists of one account show, as pure rules over the stored lists.
namespace ChatListRules {

using ContactLookup = std::function<std::optional<ContactModel>(const QString &chatKey)>;
using GroupLookup = std::function<std::optional<ChatGroupModel>(const QString &chatKey)>;
using MessageLookup = std::function<std::optional<WsMessage>(const QString &storeKey)>;

// The person chats of the device in list order: keys of that device only; with a search text, the
// keys whose number (after the last ":") or whose contact's name contains it, case-sensitively;
// with a label filter, the keys whose contact belongs to that category.
QStringList personChats(const QStringList &keys, qint64 device, const QString &search, qint64 labelFilter,
                        const ContactLookup &contact);

// The device's person chats with what a search and a label filter read of each, read once: a
// search over an address book of 50,000 reads the list at every key typed, its records never.
struct Person
{
    QString key;
    qsizetype numberAt = 0; // where the number begins in the key (after the last ":")
    bool stored = false;    // a contact record is stored under the key
    QString name;
    qint64 groupId = 0;
};
QList<Person> people(const QStringList &keys, qint64 device, const ContactLookup &contact);
// personChats over people().
QStringList personChats(const QList<Person> &people, const QString &search, qint64 labelFilter);

// The group chats in list order; with a search text, only stored groups whose name contains it
// (case-sensitively).
QStringList groupChats(const QStringList &keys, const QString &search, const GroupLookup &group);

// The device id of a chat key: the number before the first ":", 0 when it is not a number.
qint64 deviceOf(const QString &chatKey);
// Whether the key names a group chat ("<device>:g_<group id>").
bool isGroup(const QString &chatKey);

// The chat list after a click that opens the chat: the key first, the others in their order.
QStringList pushedFront(const QStringList &keys, const QString &chatKey);
// The list with each of keys removed when present, else appended.
QStringList toggled(const QStringList &list, const QStringList &keys);
// The list without keys.
QStringList without(const QStringList &list, const QStringList &keys);
// The list with its pinned entries first, in the order of pins, then the others in their order.
QStringList pinnedFirst(const QStringList &list, const QStringList &pins);

// The newest message of a chat's list (separators skipped), or nothing.
std::optional<WsMessage> newest(const QStringList &entries, const MessageLookup &message);
// The time of the newest message: "Today", "Yesterday" or a date; "" without one.
QString lastMsgTime(const QStringList &entries, const MessageLookup &message, const Tools::Clock &clock = Tools::Clock::system());
// A group's last message: "<sender> : <text or caption>"; the group's creation time when the chat has
// no message with text; "" when its list holds only day separators.
QString lastMsg(const QStringList &entries, const MessageLookup &message, qint64 createAt);

// The WhatsApp accounts the account column lists, in `BrowserIds` order (targets 1 and 14): with a
// search text, the devices whose nick, account or uuid contains it in any letter case; "Online"
// keeps the online devices, "All" every device and any other state the offline ones.
QList<BrowserModel> hostsShown(const QList<BrowserModel> &devices, const QString &search, const QString &state);

// The count over the account column: the WhatsApp accounts in the state that contain the text
// typed in the search field in their nick, name or uuid, in any letter case. It matches the name
// where the list matches the account, so a search by phone number may list more than it counts.
qsizetype hostCount(const QList<BrowserModel> &devices, const QString &typed, const QString &state);

} // namespace ChatListRules
