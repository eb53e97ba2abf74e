// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_list_ops.h"

#include "api/api_box.h"
#include "api/contact_calls.h"
#include "api/whatsapp_sync.h"
#include "chat_list_rules.h"
#include "kit/pick/contact_category_select.h"
#include "util/store/boxes.h"
#include "websocket/chat_lists.h"
#include "websocket/ws_chat.h"
#include "workspace_keys.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace ChatListOps {

namespace {

using namespace WorkspaceKeys;

QSet<qint64> devicesOf(const QStringList &keys)
{
    QSet<qint64> devices;
    for (const QString &key : keys)
        devices.insert(ChatListRules::deviceOf(key));
    return devices;
}

// Writes the record of each key back as it is, so the cards showing it redraw. A table still
// being read has no card drawn from it yet: they are all drawn once it is in.
template<class T>
void touch(const RecordBox<T, QString> &table, const QStringList &keys)
{
    if (!table.isOpen())
        return;
    QList<QPair<QString, T>> entries;
    for (const QString &key : keys)
        if (std::optional<T> record = table.find(key))
            entries.append({key, std::move(*record)});
    table.putAll(entries);
}

QStringList persons(const QStringList &keys)
{
    QStringList out;
    for (const QString &key : keys)
        if (!ChatListRules::isGroup(key))
            out.append(key);
    return out;
}

void resortPersons(const QSet<qint64> &devices)
{
    for (qint64 device : devices)
        ChatLists::reSortPersonChats(device);
    ChatLists::reSortHistoryChats();
}

void resortGroups(const QSet<qint64> &devices)
{
    for (qint64 device : devices)
        ChatLists::reSortGroupChats(device);
    ChatLists::reSortGroupHistoryChats();
}

constexpr qint64 RereadSeconds = 60;

} // namespace

void batchTogglePin(const QStringList &keys)
{
    const QStringList chosen = persons(keys);
    pin.set(ChatListRules::toggled(pin.get(), chosen));
    resortPersons(devicesOf(chosen));
    touch(Boxes::contacts(), chosen);
}

void batchToggleGroupPin(const QStringList &keys)
{
    groupPin.set(ChatListRules::toggled(groupPin.get(), keys));
    resortGroups(devicesOf(keys));
    touch(Boxes::chatGroups(), keys);
}

void batchToggleMute(const QStringList &keys)
{
    WsChat::chatMute.set(ChatListRules::toggled(WsChat::chatMute.get(), keys));
    touch(Boxes::contacts(), persons(keys));
    touch(Boxes::chatGroups(), keys);
}

void batchDeleteChatHistory(const QStringList &keys)
{
    for (qint64 device : devicesOf(keys))
        chatsOf(device).set(ChatListRules::without(chatsOf(device).get(), keys));
    chatHistory.set(ChatListRules::without(chatHistory.get(), keys));
    pin.set(ChatListRules::without(pin.get(), keys));
    touch(Boxes::contacts(), keys);
}

void batchDeleteGroupChatHistory(const QStringList &keys)
{
    for (qint64 device : devicesOf(keys))
        groupsOf(device).set(ChatListRules::without(groupsOf(device).get(), keys));
    chatGroupHistory.set(ChatListRules::without(chatGroupHistory.get(), keys));
    groupPin.set(ChatListRules::without(groupPin.get(), keys));
    touch(Boxes::chatGroups(), keys);
}

void pushGroupChats(const QString &groupKey)
{
    chatGroupHistory.set(ChatListRules::pushedFront(chatGroupHistory.get(), groupKey));
    resortGroups({ChatListRules::deviceOf(groupKey)});
}

void pushPersonChats(const QString &chatKey)
{
    // A group opened from the waiting queue is no person chat: the group lists are its own.
    if (ChatListRules::isGroup(chatKey))
        return;
    const qint64 device = ChatListRules::deviceOf(chatKey);
    if (!chatsOf(device).get().contains(chatKey))
        chatsOf(device).set(ChatListRules::pushedFront(chatsOf(device).get(), chatKey));
    if (!chatHistory.get().contains(chatKey))
        chatHistory.set(ChatListRules::pushedFront(chatHistory.get(), chatKey));
    resortPersons({device});
}

namespace {

// Moves the stored contacts of keys into the category on the back-end, then here.
QCoro::Task<bool> moveToCategory(QStringList keys, qint64 category)
{
    if (!co_await Boxes::contacts().whenOpen())
        co_return false;
    QList<qint64> ids;
    QList<QPair<QString, ContactModel>> contacts;
    for (const QString &key : keys)
        if (const auto c = Boxes::contacts().find(key)) {
            ids.append(c->id);
            contacts.append({key, *c});
        }
    if (ids.isEmpty())
        co_return false;
    const ApiResult result = co_await ContactGroupApi::apiContactUpdateGroup(category, ids);
    if (!result.ok)
        co_return false;
    for (auto &[key, contact] : contacts)
        contact.groupId = category;
    Boxes::contacts().putAll(contacts);
    co_return true;
}

} // namespace

QCoro::Task<> batchUpdateCategory(QStringList keys, QWidget *context)
{
    // The picker opens with nothing ticked; Submit with none ticked takes the chats' contacts out
    // of their categories (category 0).
    const std::optional<qint64> category = co_await ContactCategorySelectPage::ask(context, 0);
    if (category)
        co_await moveToCategory(keys, *category);
}

QCoro::Task<QStringList> dropChatsWithoutContact(qint64 device)
{
    // When each device's address book was last read for this, and through which client: a client
    // replaced since (with the session it served) holds the next read back no longer.
    struct LastRead
    {
        QDateTime at;
        QPointer<ApiBox> client;
    };
    static QHash<qint64, LastRead> lastRead;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ApiBox *client = &ApiBox::instance();
    const auto last = lastRead.constFind(device);
    if (last != lastRead.constEnd() && last->client == client && last->at.secsTo(now) < RereadSeconds)
        co_return {};
    lastRead.insert(device, LastRead{now, client});
    const ApiResult read = co_await Sync::syncAllContactByNumber(device, 0);
    if (!read.ok || !co_await Boxes::contacts().whenOpen())
        co_return {};
    QStringList gone;
    for (const QString &key : chatsOf(device).get())
        if (ChatListRules::deviceOf(key) == device && !Boxes::contacts().contains(key))
            gone.append(key);
    if (!gone.isEmpty())
        batchDeleteChatHistory(gone);
    co_return gone;
}

} // namespace ChatListOps
