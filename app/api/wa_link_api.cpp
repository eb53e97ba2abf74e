// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_link_api.h"

#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "model/record_json_text.h"

namespace WaLinkApi {

QCoro::Task<ApiPage<WaLinkModel>> apiWaLinkList(qint64 page, qint64 sec)
{
    return Api::getPage<WaLinkModel>(Api::path("/wa_link/list", page, 50), sec);
}

QCoro::Task<ApiResult> apiWaLinkAdd(WaLinkModel entry)
{
    return Api::postPlain(QStringLiteral("/wa_link/add"), Record::toJsonText(entry));
}

QCoro::Task<ApiResult> apiWaLinkMod(WaLinkModel entry)
{
    return Api::postPlain(QStringLiteral("/wa_link/mod"), Record::toJsonText(entry));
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

namespace WsCardApi {

QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 page, qint64 num)
{
    return Api::getPage<WhatsappCardModel>(Api::path("/bus/ws_card/list", page, num));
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
