// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_key.h"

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
    if (text.startsWith(DirectPrefix)) {
        bool ok = false;
        const qint64 id = text.mid(DirectPrefix.size()).toLongLong(&ok);
        if (ok) {
            key.m_kind = Kind::Direct;
            key.m_conversationId = id;
        }
        return key;
    }
    if (text.startsWith(VisitorPrefix)) {
        bool ok = false;
        const qint64 id = text.mid(VisitorPrefix.size()).toLongLong(&ok);
        if (ok) {
            key.m_kind = Kind::Visitor;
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
