// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The devices' chats: WhatsApp configurations, contacts, groups and messages with their parts, and
// the other inboxes' users and messages.
#include "contact_model.h"
#include "im_model.h"
#include "record_registry.h"
#include "record_types.h"
#include "wa_message.h"
#include "whatsapp_model.h"

void RecordTypes::registerChatRecordTypes(Record::Registry &r)
{
    // The ids in the comments are fixed; two types never share one.
    r.ensure<WsConfig>();     // 24
    r.ensure<WsAway>();       // 28
    r.ensure<WsGreeting>();   // 27
    r.ensure<WsPin>();        // 25
    r.ensure<WsPosition>();   // 26
    r.ensure<WsShortLink>();  // 29
    r.ensure<ImUserModel>();    // 93
    r.ensure<ImMessageModel>(); // 94
    r.ensure<ContactModel>(); // 202
    r.ensure<WsMessage>(); // 81
    r.ensure<WsMessageQuote>();         // 167
    r.ensure<WsMessageAudio>();         // 9
    r.ensure<WsMessageContact>();       // 10
    r.ensure<WsMessageContactDetail>(); // 11
    r.ensure<WsMessageContactItem>();   // 20
    r.ensure<WsMessageConversation>();  // 12
    r.ensure<WsMessageDocument>();      // 13
    r.ensure<WsMessageImage>();         // 14
    r.ensure<WsMessageLocation>();      // 15
    r.ensure<WsMessageLocationItem>();  // 16
    r.ensure<WsMessageMedia>();         // 17
    r.ensure<WsMessageSticker>();       // 18
    r.ensure<WsMessageVideo>();         // 19
    r.ensure<WsMessageParticle>(); // 41
    r.ensure<ChatGroupModel>(); // 42
}
