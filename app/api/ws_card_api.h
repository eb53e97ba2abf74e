// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_result.h"
#include "model/wa_card_model.h"

#include <QList>

#include <QCoro/QCoroTask>

// The company's WhatsApp business cards. A record goes out with all its keys in its declared order;
// the answers' data are not read.
namespace WsCardApi {

// One page of cards (callers pass 50 a page).
QCoro::Task<ApiPage<WhatsappCardModel>> apiWsCardList(qint64 pageSize, qint64 page);
QCoro::Task<ApiResult> apiWsCardAdd(WhatsappCardModel card);
QCoro::Task<ApiResult> apiWsCardMod(WhatsappCardModel card);
QCoro::Task<ApiResult> apiWsCardDel(QList<qint64> ids);

} // namespace WsCardApi

// The company's click-to-chat link entries.
namespace WaLinkApi {

// One page of 50 entries, from the cache while younger than `cacheSeconds`.
QCoro::Task<ApiPage<WaLinkModel>> apiWaLinkList(qint64 page, qint64 cacheSeconds);
QCoro::Task<ApiResult> apiWaLinkAdd(WaLinkModel link);
// Matched by the entry's id.
QCoro::Task<ApiResult> apiWaLinkMod(WaLinkModel link);
QCoro::Task<ApiResult> apiWaLinkDel(QList<qint64> ids);
// Sets the visit counters of all the company's entries to 0 (a POST without a body).
QCoro::Task<ApiResult> apiWaLinkResetCount();

} // namespace WaLinkApi
