// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/chat_key.h"

#include <gtest/gtest.h>

namespace {

// Every inbox's key reads as its kind, its device and its conversation; a prefixed key without a
// number names no chat, and is no WhatsApp chat either.
TEST(ChatKey, ReadsEveryInboxKey)
{
    using K = ChatKey::Kind;
    const struct
    {
        const char *text;
        K kind;
        qint64 device;
        qint64 conversation;
    } cases[] = {
        {"im:42", K::Direct, 0, 42},
        {"website:7", K::Visitor, 0, 7},
        {"im:x", K::None, 0, 0},
        {"website:", K::None, 0, 0},
        {"12:8613800000000", K::Contact, 12, 0},
        {"12:g_120363", K::Group, 12, 0},
        {"", K::None, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const ChatKey key = ChatKey::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(key.kind(), c.kind);
        EXPECT_EQ(key.deviceId(), c.device);
        EXPECT_EQ(key.conversationId(), c.conversation);
        EXPECT_EQ(key.text(), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(ChatKey::direct(42).kind(), K::Direct);
    EXPECT_EQ(ChatKey::visitor(7).text(), QStringLiteral("website:7"));
}

} // namespace
