// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_message_data.h"

#include <QCoro/QCoroTask>
#include <QString>

// A direct message of a browser device's inbox, handed to the back-end, which queues it for the
// device's robot. Each first empties the shared input text (so it lives beside the chats' settings,
// above the client), then posts the platform's payload; (true, the answer's message) or (false, why).
// Nothing else changes here and nothing is shown.
namespace BrowserApi {

// The common payload, posted to the platform's send path by its name: a platform whose payload is
// the common one needs no call of its own.
QCoro::Task<ApiResult> apiBrowserImSend(QString platform, BrowserMessageData data);

QCoro::Task<ApiResult> apiBrowserFacebookSendMessage(BrowserFbMessageData data);
QCoro::Task<ApiResult> apiBrowserInsSendMessage(BrowserInsMessageData data);
QCoro::Task<ApiResult> apiBrowserTkSendMessage(BrowserTiktokMessageData data);
QCoro::Task<ApiResult> apiBrowserTwitterSendMessage(BrowserTwitterMessageData data);
QCoro::Task<ApiResult> apiBrowserVkSendMessage(BrowserVkMessageData data);

} // namespace BrowserApi
