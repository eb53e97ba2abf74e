// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

#include <functional>

class QWidget;

// The parts of a chat pane that the chat branch owns (WhatsApp's chat header and quote bar), by
// the kind an InboxShellSpec names: the shell asks for them here, the chat branch makes them and
// the composition root installs its makers. Before they are installed, or without a maker, the
// shell leaves the part out.
struct InboxParts
{
    // WhatsApp's chat header of the conversation (`InboxShellSpec::Header::Chat`).
    std::function<QWidget *(const InboxConversation &conversation, QWidget *parent)> chatHeader;
    // The bar of the message being answered (`InboxShellSpec::Bar::Quote`).
    std::function<QWidget *(QWidget *parent)> quoteBar;

    static const InboxParts &get();
    static void install(InboxParts parts);
    static bool installed();
};
