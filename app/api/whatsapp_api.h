// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/contact_model.h"
#include "model/wa_api_model.h"
#include "model/whatsapp_model.h"

#include <QCoro/QCoroTask>

#include <optional>

// What the back-end keeps about the WhatsApp accounts of the browser devices, the stored Business
// API chats and the devices' message templates.
namespace WhatsappApi {

QCoro::Task<ApiValue<QList<ChatGroupMemberModel>>> apiChatGroupMemberList(qint64 groupId, qint64 cTime);
QCoro::Task<ApiValue<QList<ChatGroupModel>>> apiWsChatGroupByNumber(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<QList<ContactModel>>> apiWsDeviceAllContactByNumber(qint64 browserId, qint64 cTime);
QCoro::Task<ApiValue<std::optional<WsConfig>>> apiWsConfig(QString number, qint64 cTime);
// chatAddress: the chat's JID ("<number>@s.whatsapp.net", "<group id>@g.us").
QCoro::Task<ApiValue<QList<WsMessage>>> apiWsChatHistory(qint64 browserId, QString chatAddress, qint64 cTime);
QCoro::Task<ApiValue<QList<WaMessage>>> apiWaChatHistory(qint64 contactId, qint64 cTime);
QCoro::Task<ApiPage<WsMessageTemplateModel>> apiWsMessageTemplateList(qint64 page);
// The templates of the ids, in the back-end's order; an empty list asks for "0".
QCoro::Task<ApiValue<QList<WsMessageTemplateModel>>> apiWsMessageTemplates(QList<qint64> ids);
QCoro::Task<ApiResult> apiWsMessageTemplateAdd(WsMessageTemplateModel messageTemplate);
QCoro::Task<ApiResult> apiWsMessageTemplateMod(WsMessageTemplateModel messageTemplate);
QCoro::Task<ApiResult> apiWsMessageTemplateDel(QList<qint64> ids);

} // namespace WhatsappApi
