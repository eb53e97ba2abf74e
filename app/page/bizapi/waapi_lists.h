// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/contact_group_model.h"
#include "model/wa_api_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// What the lists of the Business API inbox know and do, without a window. They read only local
// state (the stored accounts and numbers, the box of contacts, keys of the settings box), which
// the synchronisations fill; the screens redraw when a key they listen to is written.
namespace WaapiLists {

// The category both lists are filtered by; none without a filter, and none for a category that is
// no longer stored (the lists still keep only its contacts).
std::optional<ContactGroupModel> filterCategory();
void setFilter(qint64 category);

} // namespace WaapiLists

// The sender numbers of every account and the chosen one.
namespace WaapiNumberList {

struct Row
{
    WaNumber number;
    WaAccount account;

    bool operator==(const Row &) const = default;
};

// How many stored numbers have digits that hold the text; all of them for an empty text.
int count(const QString &typed);
// The stored numbers under the stored search (their digits only), each with its account; a number
// whose account is not stored is left out.
QList<Row> rows();
// The chosen number with its account; none when nothing is chosen, or the number or its account
// is not stored.
std::optional<Row> chosen();
qint64 chosenId();
void choose(qint64 numberId);
// The tab the chosen number's column shows: 0 the contacts, 1 (or anything above) the chats.
int tab();
void setTab(int tab);
// The accounts, their numbers and templates read again (2 s).
QCoro::Task<ApiResult> refresh();

} // namespace WaapiNumberList

// The contacts of one sender number: every stored contact of the number under the shared category
// filter and the list's own search; a contact's button starts a chat with it.
class WaapiContactList
{
public:
    WaapiContactList(qint64 numberId, qint64 accountId);

    qint64 numberId() const { return m_number; }
    qint64 accountId() const { return m_account; }
    QList<WaContact> contacts() const;
    // Opens the chat on the chats tab and lists it first (a listed chat keeps its place); its
    // history is read when it holds none yet.
    void startChat(qint64 contactId) const;
    // The number's contacts read again; the first reading after opening takes an hour-old answer,
    // a pull one of 5 s.
    QCoro::Task<ApiResult> refresh(qint64 cacheAge) const;

private:
    qint64 m_number;
    qint64 m_account;
};

// The chats opened on one sender number, in the order they were opened, under the shared category
// filter and the list's own search; a selection of chats (kept under a key of the number) that the
// batch bar acts on. Opening the list empties its selection.
class WaapiChatList
{
public:
    explicit WaapiChatList(qint64 numberId);

    qint64 numberId() const { return m_number; }
    QList<WaContact> chats() const;
    qint64 openChat() const;

    QList<qint64> selection() const;
    void clearSelection() const;
    // A chat in or out of the selection.
    void toggle(qint64 contactId) const;
    // A click: while nothing is selected it opens the chat, else it toggles it.
    void click(qint64 contactId) const;

    // The batch bar. The category move answers the call's result (a failure changes no contact)
    // and leaves the selection to its caller, which empties it once the answer is in; the other
    // two act at once and empty the selection.
    static QCoro::Task<ApiResult> moveTo(QList<qint64> contactIds, qint64 category);
    void toggleMute() const;
    // Only the chats leave the list: their contacts, their messages and the open chat stay.
    void removeChats() const;

private:
    void setSelection(const QList<qint64> &ids) const;

    qint64 m_number;
};
