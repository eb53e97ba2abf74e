// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chat_info_state.h"

#include "api/contact_calls.h"
#include "api/whatsapp_sync.h"
#include "chat_list_rules.h"
#include "util/store/boxes.h"

WsChatInfoState::WsChatInfoState(QString chatKey, QObject *parent)
    : QObject(parent)
    , m_key(std::move(chatKey))
    , m_device(ChatListRules::deviceOf(m_key))
{
}

QCoro::Task<ApiResult> WsChatInfoState::removeContact(ContactModel contact) const
{
    // What the deletion needs is copied first: the panel may close while the back-end answers.
    const QString key = m_key;
    const qint64 readFrom = contact.browserId ? contact.browserId : m_device;
    const ApiResult removed = co_await ContactApi::apiContactBrowserDel({contact.id});
    if (!removed.ok)
        co_return removed;
    co_await Sync::syncAllContactByNumber(readFrom, 0);
    Boxes::contacts().remove(key);
    co_return removed;
}
