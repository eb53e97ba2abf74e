// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "inbox_parts.h"

namespace {

InboxParts &parts()
{
    // Created on the first call, so get() before any install() yields empty makers rather than a
    // dangling reference.
    static InboxParts installed;
    return installed;
}

} // namespace

const InboxParts &InboxParts::get()
{
    return parts();
}

void InboxParts::install(InboxParts makers)
{
    parts() = std::move(makers);
}

bool InboxParts::installed()
{
    // One maker alone does not count as installed.
    return parts().chatHeader && parts().quoteBar;
}
