// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_key.h"

#include <utility>

namespace {
const QString DirectPrefix = QStringLiteral("im:");
const QString VisitorPrefix = QStringLiteral("website:");
}

ChatKey ChatKey::parse(const QString &text)
{
    ChatKey key;
    key.m_text = text;
    if (text.isEmpty())
        return key;
    // A conversation of the other inboxes: its prefix and its id (no kind when the id is no number).
    for (const auto &[prefix, kind] : {std::pair{&DirectPrefix, Kind::Direct}, std::pair{&VisitorPrefix, Kind::Visitor}}) {
        if (!text.startsWith(*prefix))
            continue;
        bool ok = false;
        const qint64 id = text.mid(prefix->size()).toLongLong(&ok);
        if (ok) {
            key.m_kind = kind;
            key.m_conversationId = id;
        }
        return key;
    }
    key.m_kind = text.contains(QStringLiteral("g_")) ? Kind::Group : Kind::Contact;
    key.m_deviceId = text.section(QLatin1Char(':'), 0, 0).toLongLong();
    return key;
}

ChatKey ChatKey::direct(qint64 conversationId)
{
    return parse(DirectPrefix + QString::number(conversationId));
}

ChatKey ChatKey::visitor(qint64 visitorId)
{
    return parse(VisitorPrefix + QString::number(visitorId));
}
