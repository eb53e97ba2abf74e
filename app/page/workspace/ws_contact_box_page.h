// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class ChatListModel;
class QLineEdit;
class QListView;

// The contacts tab of one WhatsApp account: its contacts from `allContact:<device>`, narrowed by
// the search text and the category filter. A click starts a chat with the contact: the chat joins
// the front of the account's chat list and opens on the chats tab.
class WsContactBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsContactBoxPage(qint64 device, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }
    QStringList shown() const;

    static void chatWith(const QString &contactKey);

private:
    void rebuild();

    qint64 m_device;
    QLineEdit *m_search;
    QListView *m_list;
    ChatListModel *m_model;
};
