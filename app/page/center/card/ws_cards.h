// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/whatsapp_card_model.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <variant>

// The company's WhatsApp business cards, without a window: the check of a typed card and the
// calls of the card screens. Each call keeps what it needs in its own frame.
namespace WsCards {

// The card to save (a copy of the card changed, or a new one), or the warning to show: company,
// nickname and number are required, and the number is digits with the calling code (a leading
// "+" is dropped; blanks, dashes and letters are refused rather than stored as 0).
std::variant<WhatsappCardModel, QString> cardOf(const std::optional<WhatsappCardModel> &changed, const QString &org,
                                                const QString &nickname, const QString &number);

QCoro::Task<PageAnswer<WhatsappCardModel>> fetch(int page, int rows);
// Adds the card, or changes the one it was made from.
QCoro::Task<ApiResult> save(WhatsappCardModel card, bool adding);
QCoro::Task<ApiResult> remove(QList<qint64> ids);

} // namespace WsCards
