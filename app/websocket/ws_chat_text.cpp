// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_chat_text.h"

namespace WsChat {

QString textOf(const WsMessage &m)
{
    if (m.conversation && !m.conversation->text.isEmpty())
        return m.conversation->text;
    if (m.image && !m.image->caption.value_or(QString()).isEmpty())
        return *m.image->caption;
    if (m.document && !m.document->caption.value_or(QString()).isEmpty())
        return *m.document->caption;
    if (m.video && !m.video->caption.value_or(QString()).isEmpty())
        return *m.video->caption;
    return QString();
}

} // namespace WsChat
