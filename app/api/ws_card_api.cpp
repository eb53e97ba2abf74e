// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_card_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "model/record_json_text.h"

namespace WsCardApi {

QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 pageSize, qint64 page)
{
    return Api::getPage<WhatsappCardModel>(Api::path("/bus/ws_card/list", page, pageSize));
}

QCoro::Task<ApiResult> apiWsCardAdd(WhatsappCardModel card)
{
    return Api::postPlain(QStringLiteral("/bus/ws_card/add"), Record::toJsonText(card));
}

QCoro::Task<ApiResult> apiWsCardMod(WhatsappCardModel card)
{
    return Api::postPlain(QStringLiteral("/bus/ws_card/mod"), Record::toJsonText(card));
}

QCoro::Task<ApiResult> apiWsCardDel(QList<qint64> ids)
{
    return Api::postPlain(QStringLiteral("/bus/ws_card/delete"), Api::idsBody(ids));
}

} // namespace WsCardApi

namespace WaLinkApi {

QCoro::Task<ApiPage<WaLinkModel>> apiWaLinkList(qint64 page, qint64 cacheSeconds)
{
    return Api::getPage<WaLinkModel>(Api::path("/wa_link/list", page, 50), cacheSeconds);
}

QCoro::Task<ApiResult> apiWaLinkAdd(WaLinkModel link)
{
    return Api::postPlain(QStringLiteral("/wa_link/add"), Record::toJsonText(link));
}

QCoro::Task<ApiResult> apiWaLinkMod(WaLinkModel link)
{
    return Api::postPlain(QStringLiteral("/wa_link/mod"), Record::toJsonText(link));
}

QCoro::Task<ApiResult> apiWaLinkDel(QList<qint64> ids)
{
    return Api::postPlain(QStringLiteral("/wa_link/delete"), Api::idsBody(ids));
}

QCoro::Task<ApiResult> apiWaLinkResetCount()
{
    return Api::postPlain(QStringLiteral("/wa_link/reset_count"));
}

} // namespace WaLinkApi
