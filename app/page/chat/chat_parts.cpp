// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_parts.h"

#include "chat_header.h"
#include "quote_bar.h"

namespace ChatParts {

// Supplies two factories, one building a header from the conversation key's text and one a quote
// bar, each parented to the widget handed in.
InboxParts inboxParts()
{
    return {[](const InboxConversation &conversation, QWidget *parent) -> QWidget * {
                return new ChatHeader(conversation.key.text(), parent);
            },
            [](QWidget *parent) -> QWidget * { return new QuoteBar(parent); }};
}

} // namespace ChatParts
