// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_link_api.h"

#include "api_path.h"

namespace WaLinkApi {

QCoro::Task<ApiPage<WaLinkModel>> apiWaLinkList(qint64 page, qint64 sec)
{
    return Api::getPage<WaLinkModel>(Api::path("/wa_link/list", page, 50), sec);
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

} // namespace WsCardApi
