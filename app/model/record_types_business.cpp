// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The chats beside the devices' own: the Business API's accounts, numbers, contacts, messages and
// templates, and the website chat's sites, agents, visitors and messages.
#include "record_registry.h"
#include "record_types.h"
#include "wa_api_model.h"
#include "website_model.h"

void RecordTypes::registerBusinessChatRecordTypes(Record::Registry &r)
{
    // The ids in the comments are fixed; two types never share one.
    r.ensure<WebsiteModel>();               // 110
    r.ensure<WebsiteUserModel>();           // 111
    r.ensure<WebsiteVisitorModel>();        // 112
    r.ensure<WebsiteVisitorMessageModel>(); // 113
    r.ensure<WebsiteCountModel>();          // 114
    r.ensure<WaAccount>(); // 117
    r.ensure<WaNumber>();  // 118
    r.ensure<WaContact>(); // 120
    r.ensure<WaMessage>();  // 121
    r.ensure<WaTemplate>(); // 119
}
