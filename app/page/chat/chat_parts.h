// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/inbox/inbox_parts.h"

// The chat branch's parts of the inbox panes: WhatsApp's chat header of the conversation's chat
// key and the quote bar, for the composition root to install (InboxParts::install).
namespace ChatParts {
InboxParts inboxParts();
}
