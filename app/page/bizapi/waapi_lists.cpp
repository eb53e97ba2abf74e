// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_lists.h"

#include "api/wa_contact_api.h"
#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "waapi_store.h"
#include "websocket/sync.h"
#include "websocket/wa_chats.h"

using namespace WaapiInbox;

namespace WaapiLists {

// Turns the stored numbers, contacts and settings keys into the rows of the number, contact and
// chat lists, and writes filters, choices and selections back to those keys. The two list classes
// hold nothing but ids, so separate objects for one number share the same filter, search and
// selection. While the settings are not open, the category filter and the chosen ids read as 0 and
// the searches as empty text, which means no filter, no choice and no search.
std::optional<ContactGroupModel> filterCategory()
{
    const qint64 id = Settings::isOpen() ? labelFilter.get() : 0;
    return id ? Boxes::contactCategories().find(id) : std::nullopt;
}

void setFilter(qint64 category)
{
    labelFilter.set(category);
}

} // namespace WaapiLists

namespace WaapiNumberList {

int count(const QString &typed)
{
    int counted = 0;
    // Each match adds 1, however often the text occurs in the number. Numbers without a stored
    // account count too, so the total can exceed the size of rows().
    for (const WaNumber &number : numbers())
        counted += typed.isEmpty() || QString::number(number.from).contains(typed);
    return counted;
}

QList<Row> rows()
{
    const QString search = Settings::isOpen() ? searchHost.get() : QString();
    QList<Row> out;
    for (const WaNumber &number : numbers()) {
        if (!search.isEmpty() && !QString::number(number.from).contains(search))
            continue;
        if (const std::optional<WaAccount> account = accountOf(number))
            out << Row{number, *account};
    }
    return out;
}

std::optional<Row> chosen()
{
    const qint64 id = chosenId();
    const std::optional<WaNumber> number = id ? numberById(id) : std::nullopt;
    const std::optional<WaAccount> account = number ? accountOf(*number) : std::nullopt;
    // An account is looked up only for a number that was found, so this one check covers a missing
    // choice, number or account.
    if (!account)
        return std::nullopt;
    return Row{*number, *account};
}

qint64 chosenId()
{
    return Settings::isOpen() ? numberSel.get() : 0;
}

void choose(qint64 numberId)
{
    if (numberSel.get() != numberId)
        numberSel.set(numberId);
}

int tab()
{
    // A stored 3 reads as 1; a negative value reads as 0.
    return Settings::isOpen() && hostHomeTab.get() >= 1 ? 1 : 0;
}

void setTab(int tab)
{
    // The raw stored value is compared, not tab(): with 3 stored, setTab(1) still writes 1.
    // Negative tabs are ignored.
    if (tab >= 0 && hostHomeTab.get() != tab)
        hostHomeTab.set(tab);
}

QCoro::Task<ApiResult> refresh()
{
    const ApiPage<WaAccount> answer = co_await Sync::syncWsBusinessApiData(2);
    co_return ApiResult{answer.ok, answer.msg};
}

} // namespace WaapiNumberList

WaapiContactList::WaapiContactList(qint64 numberId, qint64 accountId)
    : m_number(numberId)
    , m_account(accountId)
{
}

QList<WaContact> WaapiContactList::contacts() const
{
    return filtered(idList(Topic::waBusinessApiContacts(m_number)), Settings::isOpen() ? labelFilter.get() : 0,
                    Settings::isOpen() ? searchContact.get() : QString());
}

void WaapiContactList::startChat(qint64 contactId) const
{
    currentChat.set(contactId);
    hostHomeTab.set(1);
    Sync::refreshWaChatHistory(contactId, true, 300);
    WaChats::pushWaPersonChats(m_number, contactId);
}

QCoro::Task<ApiResult> WaapiContactList::refresh(qint64 cacheAge) const
{
    return Sync::syncAllWaContactByNumber(m_number, cacheAge);
}

WaapiChatList::WaapiChatList(qint64 numberId)
    : m_number(numberId)
{
}

QList<WaContact> WaapiChatList::chats() const
{
    return filtered(idList(Topic::hostWaChatContact(m_number)), Settings::isOpen() ? labelFilter.get() : 0,
                    Settings::isOpen() ? searchChat.get() : QString());
}

qint64 WaapiChatList::openChat() const
{
    return Settings::isOpen() ? currentChat.get() : 0;
}

QList<qint64> WaapiChatList::selection() const
{
    return idList(Topic::waChatsPersonOperate(m_number));
}

void WaapiChatList::setSelection(const QList<qint64> &ids) const
{
    QVariantList stored;
    for (qint64 id : ids)
        stored << id;
    Settings::box().put(Topic::waChatsPersonOperate(m_number), stored);
}

void WaapiChatList::clearSelection() const
{
    setSelection({});
}

void WaapiChatList::toggle(qint64 contactId) const
{
    QList<qint64> ids = selection();
    // removeAll returns how many entries it took out, and 0 means the chat was not selected: from
    // 4, 7, toggling 7 leaves 4, while toggling 9 gives 4, 7, 9.
    if (!ids.removeAll(contactId))
        ids << contactId;
    setSelection(ids);
}

void WaapiChatList::click(qint64 contactId) const
{
    // Toggling the last selected chat off empties the selection, so the next click opens a chat
    // again.
    if (!selection().isEmpty()) {
        toggle(contactId);
        return;
    }
    if (currentChat.get() != contactId)
        currentChat.set(contactId);
}

QCoro::Task<ApiResult> WaapiChatList::moveTo(QList<qint64> contactIds, qint64 category)
{
    return WaChats::moveWaContactsToCategory(std::move(contactIds), category);
}

void WaapiChatList::toggleMute() const
{
    // The selection is read before it is cleared; in the reverse order the batch would get an
    // empty list.
    WaChats::batchToggleWaMute(selection());
    clearSelection();
}

void WaapiChatList::removeChats() const
{
    // Takes the ids before clearSelection() overwrites their key, as toggleMute() does.
    WaChats::popWaPersonChats(m_number, selection());
    clearSelection();
}
