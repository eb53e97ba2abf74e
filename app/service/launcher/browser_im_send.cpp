// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_im_send.h"

#include "api/api_calls.h"
#include "websocket/ws_chat.h"

namespace BrowserApi {

QCoro::Task<ApiResult> apiBrowserImSend(QString platform, QJsonObject payload)
{
    WsChat::input.set(QString());
    const QString path = QStringLiteral("/robot_browser_op/im_send/") + platform;
    const std::optional<QJsonValue> body = QJsonValue(payload);
    co_return co_await Api::postPlain(path, body);
}

QCoro::Task<ApiResult> apiBrowserFacebookSendMessage(BrowserFbMessageData data)
{
    co_return co_await apiBrowserImSend(QStringLiteral("facebook"), Record::toJson(data));
}

QCoro::Task<ApiResult> apiBrowserInsSendMessage(BrowserInsMessageData data)
{
    co_return co_await apiBrowserImSend(QStringLiteral("instagram"), Record::toJson(data));
}

QCoro::Task<ApiResult> apiBrowserTkSendMessage(BrowserTiktokMessageData data)
{
    co_return co_await apiBrowserImSend(QStringLiteral("tiktok"), Record::toJson(data));
}

QCoro::Task<ApiResult> apiBrowserTwitterSendMessage(BrowserTwitterMessageData data)
{
    co_return co_await apiBrowserImSend(QStringLiteral("twitter"), Record::toJson(data));
}

QCoro::Task<ApiResult> apiBrowserVkSendMessage(BrowserVkMessageData data)
{
    co_return co_await apiBrowserImSend(QStringLiteral("vk"), Record::toJson(data));
}

} // namespace BrowserApi
