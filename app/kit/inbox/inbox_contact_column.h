// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"
#include "inbox_shell_spec.h"
#include "kit/list/card_list.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

class QPushButton;

// One list of an inbox's conversations as painted cards, newest first, with a search by name
// (the text shared by every inbox, "search_contact_chat"). The current-account list shows the
// chosen device's conversations under a tune menu; the all-accounts list the platform's merged
// list, each card with its device's mark. A click chooses the conversation and asks for the
// translations of its texts.
class InboxContactColumn : public QWidget
{
    Q_OBJECT
public:
    enum class Scope { Device, All };

    InboxContactColumn(std::shared_ptr<InboxAdapter> adapter, InboxShellSpec spec, Scope scope = Scope::Device,
                       QWidget *parent = nullptr);

    Scope scope() const { return m_scope; }
    CardList<InboxConversation> *list() const { return m_list; }
    class QLineEdit *searchField() const { return m_search; }
    // The tune menu's button (current-account list with a menu only).
    QPushButton *tuneButton() const { return m_tune; }
    // The button floating over the list that messages any user (current-account list only).
    QPushButton *sendToAnyButton() const { return m_sendToAny; }
    // The button of an empty current-account list that synchronises the device's contacts.
    QPushButton *syncButton() const { return m_sync; }
    // The conversation keys shown, in order.
    QStringList shownKeys() const;
    // Runs an entry of the tune menu on the chosen device.
    QCoro::Task<> runMenuEntry(int entry);
    // The tune menu while it is open.
    class QMenu *openedMenu() const;

    // The conversation search text shared by every inbox.
    static QString searchKey() { return QStringLiteral("search_contact_chat"); }
    // Orders the merged list: newest message first, then the higher conversation id.
    static void sortMerged(QList<InboxConversation> &rows);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadConversations();
    // The conversations read last, narrowed to the search text: a key typed reads nothing again.
    void showFound();
    // While the stored messages are read: the empty list says so.
    void showLoading(bool loading);
    void openMenu();
    void retranslate();

    std::shared_ptr<InboxAdapter> m_adapter;
    InboxShellSpec m_spec;
    Scope m_scope;
    class QLineEdit *m_search;
    QPushButton *m_tune = nullptr;
    QPushButton *m_sync = nullptr;
    QPushButton *m_sendToAny = nullptr;
    QPointer<class QMenu> m_menu;
    CardList<InboxConversation> *m_list;
    QMetaObject::Connection m_followed;
    QList<InboxConversation> m_all;    // the conversations before the search
    QList<QStringList> m_messageKeys;  // the settings keys of each one's messages
    QSet<QString> m_previewKeys;       // the settings keys of the shown conversations' messages
    bool m_awaitingHistory = false; // the list waits for the stored messages
    class QLabel *m_none = nullptr;
    class QLabel *m_loading = nullptr;
};
