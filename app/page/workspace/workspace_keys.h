// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/topic.h"
#include "util/store/settings_key.h"

#include <QStringList>

// The settings through which the columns of the WhatsApp inbox steer one another. The columns
// never call each other: each writes these keys and every view that shows one follows it, so the
// inbox also reopens as it was left.
namespace WorkspaceKeys {

inline const Settings::Key<qint64> hostHomeTab{QStringLiteral("hostHomeTab"), 0}; // 0 contacts, 1 chats
inline const Settings::Key<qint64> chatsCateIndex{QStringLiteral("chats_cate_index"), 0}; // 0 persons, 1 groups
inline const Settings::Key<qint64> labelFilter{QStringLiteral("label_filter"), 0};
inline const Settings::Key<QString> searchWsHost{QStringLiteral("search_ws_host"), QString()};
inline const Settings::Key<QString> searchWsChat{QStringLiteral("search_ws_chat"), QString()};
inline const Settings::Key<QString> searchWsContact{QStringLiteral("search_ws_contact"), QString()};
inline const Settings::Key<QStringList> chatHistory{QStringLiteral("chat_history"), QStringList()};
inline const Settings::Key<QStringList> chatGroupHistory{QStringLiteral("chat_group_history"), QStringList()};
inline const Settings::Key<QStringList> pin{QStringLiteral("pin"), QStringList()};
inline const Settings::Key<QStringList> groupPin{QStringLiteral("group_pin"), QStringList()};

// The lists of one device: its person chats, its groups, its whole address book, and the person
// and group chats selected in multi-select mode.
inline Settings::Key<QStringList> chatsOf(qint64 device)
{
    return {Topic::hostWsChatContact(device), QStringList()};
}
inline Settings::Key<QStringList> groupsOf(qint64 device)
{
    return {Topic::hostWsChatGroup(device), QStringList()};
}
inline Settings::Key<QStringList> contactsOf(qint64 device)
{
    return {Topic::hostAllContact(device), QStringList()};
}
inline Settings::Key<QStringList> personOperate(qint64 device)
{
    return {Topic::chatsPersonOperate(device), QStringList()};
}
inline Settings::Key<QStringList> groupOperate(qint64 device)
{
    return {Topic::chatsGroupOperate(device), QStringList()};
}

} // namespace WorkspaceKeys
