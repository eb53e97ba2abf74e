// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_calls.h"
#include "api_result.h"
#include "model/wa_link_model.h"
#include "model/whatsapp_card_model.h"

#include <QCoro/QCoroTask>

// The entries of the account's shunt link.
namespace WaLinkApi {

// GET /wa_link/list/<page>/50.
QCoro::Task<ApiPage<WaLinkModel>> apiWaLinkList(qint64 page, qint64 sec);
// POST /wa_link/add and /wa_link/mod with the entry's JSON (a change is matched by its id).
inline constexpr Api::PostRecord<WaLinkModel> apiWaLinkAdd{"/wa_link/add"};
inline constexpr Api::PostRecord<WaLinkModel> apiWaLinkMod{"/wa_link/mod"};
// POST /wa_link/delete {"ids": [...]}.
inline constexpr Api::PostIds apiWaLinkDel{"/wa_link/delete"};
// POST /wa_link/reset_count, no body: every counter of the account's entries to 0.
QCoro::Task<ApiResult> apiWaLinkResetCount();

} // namespace WaLinkApi

// The company's WhatsApp business cards.
namespace WsCardApi {

// GET /bus/ws_card/list/<page>/<num>, never from the cache.
QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 page, qint64 num);
// POST /bus/ws_card/add and /bus/ws_card/mod with the card's JSON.
inline constexpr Api::PostRecord<WhatsappCardModel> apiWsCardAdd{"/bus/ws_card/add"};
inline constexpr Api::PostRecord<WhatsappCardModel> apiWsCardMod{"/bus/ws_card/mod"};
// POST /bus/ws_card/delete {"ids": [...]}.
inline constexpr Api::PostIds apiWsCardDel{"/bus/ws_card/delete"};

} // namespace WsCardApi
