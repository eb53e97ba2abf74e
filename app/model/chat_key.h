// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// The key of one chat of any inbox, read from its text in this one place:
// - "im:<conversation id>": a direct-message conversation of a browser device (Facebook,
//   Instagram, TikTok, X, VK);
// - "website:<visitor id>": a website visitor's chat;
// - "<device id>:<peer>": a WhatsApp chat of a device; a group when the text holds "g_".
class ChatKey
{
public:
    enum class Kind { None, Contact, Group, Direct, Visitor };

    ChatKey() = default;
    static ChatKey parse(const QString &text);
    static ChatKey direct(qint64 conversationId);
    static ChatKey visitor(qint64 visitorId);

    Kind kind() const { return m_kind; }
    bool isValid() const { return m_kind != Kind::None; }
    bool isDirect() const { return m_kind == Kind::Direct; }
    bool isGroup() const { return m_kind == Kind::Group; }
    bool isVisitor() const { return m_kind == Kind::Visitor; }
    // The WhatsApp device of a contact or group chat (0 when the text names none).
    qint64 deviceId() const { return m_deviceId; }
    // The conversation of a direct-message chat, the visitor of a website chat.
    qint64 conversationId() const { return m_conversationId; }
    const QString &text() const { return m_text; }

    friend bool operator==(const ChatKey &a, const ChatKey &b) { return a.m_text == b.m_text; }

private:
    Kind m_kind = Kind::None;
    qint64 m_deviceId = 0;
    qint64 m_conversationId = 0;
    QString m_text;
};
