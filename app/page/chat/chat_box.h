// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class ChatView;
class QLabel;
class QStackedLayout;

// The right-hand pane of the WhatsApp inbox: the chosen chat (`current_chat` of the account
// `current_host_ws_id`), or an invitation to choose one. A new chat gets a fresh view.
class ChatBox : public QWidget
{
    Q_OBJECT
public:
    explicit ChatBox(QWidget *parent = nullptr);

    // The shown chat, or null while the invitation shows.
    ChatView *chat() const { return m_chat; }

private:
    void rebuild();
    void retranslate();

    QStackedLayout *m_stack;
    QWidget *m_empty;
    QLabel *m_hint;
    ChatView *m_chat = nullptr;
};
