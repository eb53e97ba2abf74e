// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_im_send.h"

#include "api/api_calls.h"
#include "model/record_json_text.h"
#include "websocket/ws_chat.h"

namespace BrowserApi {

namespace {

QCoro::Task<ApiResult> imSend(QString platform, QByteArray body)
{
    WsChat::input.set(QString());
    const QString path = QStringLiteral("/robot_browser_op/im_send/") + platform;
    co_return co_await Api::postPlain(path, std::move(body));
}

} // namespace

// The platforms' payloads go out with their keys in the records' order.
QCoro::Task<ApiResult> apiBrowserImSend(QString platform, BrowserMessageData data)
{
    co_return co_await imSend(std::move(platform), Record::toJsonText(data));
}

QCoro::Task<ApiResult> apiBrowserFacebookSendMessage(BrowserFbMessageData data)
{
    co_return co_await imSend(QStringLiteral("facebook"), Record::toJsonText(data));
}

QCoro::Task<ApiResult> apiBrowserInsSendMessage(BrowserInsMessageData data)
{
    co_return co_await imSend(QStringLiteral("instagram"), Record::toJsonText(data));
}

QCoro::Task<ApiResult> apiBrowserTkSendMessage(BrowserTiktokMessageData data)
{
    co_return co_await imSend(QStringLiteral("tiktok"), Record::toJsonText(data));
}

QCoro::Task<ApiResult> apiBrowserTwitterSendMessage(BrowserTwitterMessageData data)
{
    co_return co_await imSend(QStringLiteral("twitter"), Record::toJsonText(data));
}

QCoro::Task<ApiResult> apiBrowserVkSendMessage(BrowserVkMessageData data)
{
    co_return co_await imSend(QStringLiteral("vk"), Record::toJsonText(data));
}

} // namespace BrowserApi
