// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class QLineEdit;
class QListView;
class ChatListModel;

// The chats tab of one WhatsApp account: its person chats from `chats:<device>`, narrowed by the
// search text and the contact category filter. A click opens the chat in the chat view.
class WsChatsBoxPage : public QWidget
{
    Q_OBJECT
public:
    explicit WsChatsBoxPage(qint64 device, QWidget *parent = nullptr);

    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }
    // The chat keys shown, in list order.
    QStringList shown() const;

    // Opens the chat: chooses its account, makes it the current chat (reading its history when
    // it has none stored) and shows the workspace.
    static void openChat(const QString &chatKey);

private:
    void rebuild();
    void markCurrent();

    qint64 m_device;
    QLineEdit *m_search;
    QListView *m_list;
    ChatListModel *m_model;
};
