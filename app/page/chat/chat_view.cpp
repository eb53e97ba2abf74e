// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_view.h"

#include "chat_header.h"
#include "kit/chat/chat_icons.h"
#include "kit/chat/emoji_box.h"
#include "input_area.h"
#include "message_list.h"
#include "message_row.h"
#include "quote_bar.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "model/contact_model.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"
#include "util/store/settings.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Stacks the parts of one conversation in a column and wires them together, mostly through shared
// `WsChat` state. A chosen emoji is appended to `WsChat::input`, and `WsChat::emojiOpen` decides
// whether the panel shows. The quote label belongs to the quote bar, so the bar must be declared,
// and thus created, before `m_quoteText`.
ChatView::ChatView(const QString &chatKey, QWidget *parent)
    : QWidget(parent)
    , m_chatKey(chatKey)
    , m_header(new ChatHeader(chatKey, this))
    , m_messages(new MessageList(chatKey, this))
    , m_quoteBar(new QuoteBar(this))
    , m_quoteText(m_quoteBar->text())
    , m_input(new InputArea(chatKey, this))
    , m_emoji(new EmojiBox([](const QString &e) { WsChat::input.set(WsChat::input.get() + e); }, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    // Only the message list has a stretch factor, so it takes the spare height and shrinks when
    // the emoji panel opens.
    column->addWidget(m_messages, 1);
    column->addWidget(m_quoteBar);
    column->addWidget(m_input);
    m_emoji->setFixedHeight(300);
    column->addWidget(m_emoji);

    // Touching the messages takes this chat out of the waiting queue.
    connect(m_messages, &MessageList::touched, this, [this] { WaitingQueue::popWattingChat(m_chatKey); });
    WsChat::emojiOpen.listen(this, [this] { m_emoji->setVisible(WsChat::emojiOpen.get()); });
    // The stored state is applied once here, since the panel may already be open when another chat
    // is chosen.
    m_emoji->setVisible(WsChat::emojiOpen.get());
}

QPushButton *ChatView::historyButton() const
{
    return m_header->historyButton();
}

QLabel *ChatView::title() const
{
    return m_header->title();
}
