// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/cs_msg_model.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "model/wa_template_model.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace BusApi {

// Sending, translation and the WhatsApp Business API.
// A client-channel command through the HTTP interface; the payload is `data` as received.
QCoro::Task<ApiValue<QJsonValue>> apiBusSendMessage(CsMsgModel message);
// On success the message member holds the translation; on failure the error text.
QCoro::Task<ApiResult> apiTran(QString text, QString target);
// Stores the accounts under `waBusinessApi` (not when answered from the cache) and the numbers of
// all accounts under `waBusinessApiAllNumber`; a failed number list is skipped.
QCoro::Task<ApiPage<WaAccount>> apiWaAccountList(qint64 cTime);
QCoro::Task<ApiResult> apiWaAccountAdd(WaAccount account);
QCoro::Task<ApiResult> apiWaAccountMod(WaAccount account);
QCoro::Task<ApiResult> apiWaAccountDel(qint64 accountId);
QCoro::Task<ApiPage<WaNumber>> apiWaNumberList(qint64 accountId, qint64 sec = 0);
QCoro::Task<ApiResult> apiWaNumberAdd(WaNumber number);
QCoro::Task<ApiResult> apiWaNumberDel(qint64 numberId);
QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateList(qint64 accountId, qint64 sec = 0);
// Puts every template into the box `waTemplate` under "<account id>_<name>" (not when answered
// from the cache).
QCoro::Task<ApiPage<WaTemplate>> apiWaTemplateListAll(qint64 cTime);
QCoro::Task<ApiResult> apiWaTemplateAdd(QString category, WaTemplateComponents components, qint64 accountId,
                                        QString language, QString name);
QCoro::Task<ApiResult> apiWaTemplateSync(qint64 accountId);
QCoro::Task<ApiResult> apiWaTemplateDel(qint64 templateId);
// The send request ({from, to, body}) in its keys' order.
QCoro::Task<ApiResult> apiWaTemplateSend(WaSendRequest send, qint64 accountId);

} // namespace BusApi
