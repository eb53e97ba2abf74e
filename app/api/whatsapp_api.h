// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_result.h"
#include "model/contact_model.h"
#include "model/wa_api_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the back-end keeps about the WhatsApp accounts of the browser devices, the stored Business
// API chats and the devices' message templates.
namespace WhatsappApi {

inline constexpr Api::GetListOf<ChatGroupMemberModel> apiChatGroupMemberList{"/whatsapp/group/members"};
inline constexpr Api::GetListOf<ChatGroupModel> apiWsChatGroupByNumber{"/whatsapp/chat_group"};
inline constexpr Api::GetListOf<ContactModel> apiWsDeviceAllContactByNumber{"/whatsapp/device_contacts"};
QCoro::Task<ApiValue<std::optional<WsConfig>>> apiWsConfig(QString number, qint64 cTime);
// chatAddress: the chat's JID ("<number>@s.whatsapp.net", "<group id>@g.us").
QCoro::Task<ApiValue<QList<WsMessage>>> apiWsChatHistory(qint64 browserId, QString chatAddress, qint64 cTime);
inline constexpr Api::GetListOf<WaMessage> apiWaChatHistory{"/bus/wa_api/message/list"};
QCoro::Task<ApiPage<WsMessageTemplateModel>> apiWsMessageTemplateList(qint64 page);
// The templates of the ids, in the back-end's order; an empty list asks for "0".
QCoro::Task<ApiValue<QList<WsMessageTemplateModel>>> apiWsMessageTemplates(QList<qint64> ids);
inline constexpr Api::PostRecord<WsMessageTemplateModel> apiWsMessageTemplateAdd{"/whatsapp/message_template/add"};
inline constexpr Api::PostRecord<WsMessageTemplateModel> apiWsMessageTemplateMod{"/whatsapp/message_template/mod"};
inline constexpr Api::PostIds apiWsMessageTemplateDel{"/whatsapp/message_template/delete"};

} // namespace WhatsappApi
