// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "quote_bar.h"

#include <QWidget>

class ChatHeader;
class EmojiBox;
class InputArea;
class MessageList;
class QLabel;
class QPushButton;

// One WhatsApp conversation of a browser device, given its chat key: the partner's or group's
// header, the messages, the quote bar, the composer and the emoji panel. Self-contained: the
// workspace places one per chosen chat.
class ChatView : public QWidget
{
    Q_OBJECT
public:
    explicit ChatView(const QString &chatKey, QWidget *parent = nullptr);

    const QString &chatKey() const { return m_chatKey; }
    MessageList *messages() const { return m_messages; }
    InputArea *input() const { return m_input; }
    QWidget *quoteBar() const { return m_quoteBar; }
    QLabel *quoteText() const { return m_quoteText; }
    QPushButton *historyButton() const;
    EmojiBox *emojiBox() const { return m_emoji; }
    QLabel *title() const;
    ChatHeader *header() const { return m_header; }

private:
    QString m_chatKey;
    ChatHeader *m_header;
    MessageList *m_messages;
    QuoteBar *m_quoteBar;
    QLabel *m_quoteText;
    InputArea *m_input;
    EmojiBox *m_emoji;
};
